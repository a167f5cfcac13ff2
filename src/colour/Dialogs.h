// The dialogs this folder owns, with their controls as named members. Each dialog keeps
// its values for as long as the program runs; the behaviour lives in the owner's code.
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
namespace platform {
class Canvas;
class CanvasWidget;
}  // namespace platform

namespace colour {

class dlogBlackBody : public QDialog {
    Q_OBJECT
public:
    explicit dlogBlackBody(QWidget* parent = nullptr);
    QLineEdit* txtBlackBody = nullptr;
    QPushButton* OKButton = nullptr;
};

class dlogCIE : public QDialog {
    Q_OBJECT
public:
    explicit dlogCIE(QWidget* parent = nullptr);
    QRadioButton* opt2020 = nullptr;
    QRadioButton* opt709 = nullptr;
    QRadioButton* optNone = nullptr;
    QRadioButton* opt_xy = nullptr;
    QRadioButton* opt_uv = nullptr;
    QPushButton* OKButton = nullptr;
    QPushButton* CancelButton = nullptr;
};

class dlogSpectrumBand : public QDialog {
    Q_OBJECT
public:
    explicit dlogSpectrumBand(QWidget* parent = nullptr);
    QLineEdit* txtSpectrumMax = nullptr;
    QLineEdit* txtSpectrumMin = nullptr;
    QPushButton* OKButton = nullptr;
    QPushButton* CancelButton = nullptr;
    QString openedMin, openedMax;  // the texts the dialog was opened with (Cancel restores them)
};

class dlogSpectrumFile : public QDialog {
    Q_OBJECT
public:
    explicit dlogSpectrumFile(QWidget* parent = nullptr);
    QPushButton* OKButton = nullptr;      // "New file"
    QPushButton* CancelButton = nullptr;  // "Existing data"
};

class dlogWernand : public QDialog {
    Q_OBJECT
public:
    explicit dlogWernand(QWidget* parent = nullptr);
    QLineEdit* txtElevation = nullptr;
    QPushButton* OKButton = nullptr;
    QPushButton* CancelButton = nullptr;
    QString openedElevation;  // the text the dialog was opened with (Cancel restores it)
};

// The window for an enlarged chromaticity diagram: a picture of its own and two buttons.
class Form3 : public QDialog {
    Q_OBJECT
public:
    explicit Form3(QWidget* parent = nullptr);
    platform::Canvas& picture();
    QPushButton* OKButton = nullptr;
    QPushButton* CancelButton = nullptr;

private:
    platform::CanvasWidget* picture_ = nullptr;
};

// One instance of each dialog for the whole run, created hidden with the main window.
struct DialogSet {
    colour::dlogBlackBody* dlogBlackBody = nullptr;
    colour::dlogCIE* dlogCIE = nullptr;
    colour::Form3* Form3 = nullptr;
    colour::dlogSpectrumBand* dlogSpectrumBand = nullptr;
    colour::dlogSpectrumFile* dlogSpectrumFile = nullptr;
    colour::dlogWernand* dlogWernand = nullptr;
};

void createDialogs(DialogSet& s, QWidget* parent);

}  // namespace colour
