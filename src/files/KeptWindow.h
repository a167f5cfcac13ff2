// The window as it stood before a read began to set it: a read refused after its values went into
// the boxes (the input checks of its redraw turned one down) puts every control, every variable of
// the window's folders, the caption and the picture back as they were, so that nothing is lost.
#pragma once

#include <QImage>
#include <QString>

#include <memory>

#include "platform/ControlStates.h"
#include "platform/Dialogs.h"

namespace app {
class MainWindow;
}

namespace files {

class KeptWindow {
public:
    explicit KeptWindow(app::MainWindow& w);
    ~KeptWindow();
    KeptWindow(const KeptWindow&) = delete;
    KeptWindow& operator=(const KeptWindow&) = delete;
    // Puts everything kept back, without running a handler.
    void restore();

private:
    struct Folders;

    app::MainWindow& w_;
    platform::ControlStates controls_;  // the controls of the window and its dialogs, and the menu items
    std::unique_ptr<Folders> folders_;
    QString caption_;
    QImage picture_;
    struct Pen {
        double x = 0, y = 0;
        long fore = 0, back = 0, fill = 0;
        int fillStyle = 0, width = 1, style = 0, mode = 13;
        QString font;
        double size = 0;
        bool bold = false;
    } pen_;
};

// Watches the messages of a read from the moment its values go into the window. While they go in
// (`settingBoxes`), a box's handler may judge a half-set window (a material against the previous
// wavelength): what it would only say is not shown, for the redraw checks the whole. From then on
// the first message is the read's refusal and is shown; any that would follow it are not, so that
// a refused read says one thing.
class ReadMessages : public platform::Dialogs {
public:
    ReadMessages();
    ~ReadMessages() override;
    ReadMessages(const ReadMessages&) = delete;
    ReadMessages& operator=(const ReadMessages&) = delete;

    int MsgBox(const QString& prompt, int buttons, const QString& title) override;
    QString InputBox(const QString& prompt, const QString& title, const QString& defaultText) override;
    std::optional<QString> GetOpenFileName(const platform::FileDialogOptions& o) override;
    std::optional<QString> GetSaveFileName(const platform::FileDialogOptions& o) override;
    void ShowModal(QDialog* d) override;
    void ShowModeless(QDialog* d) override;
    void MsgBoxNoWait(const QString& prompt, int buttons, const QString& title) override;
    void ShowNoWait(QDialog* d) override;

    bool settingBoxes = false;
    int shown = 0;

private:
    platform::Dialogs* previous_;
};

}  // namespace files
