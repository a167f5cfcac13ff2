#pragma once
// The real main window, started as a user starts it (Form_Load), on a 1600 x 1200 display with
// scripted dialogs; helpers to read the canvas and to type into the boxes through their signals.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QString>

#include <memory>
#include <ostream>

#include "app/App.h"
#include "app/MainWindow.h"
#include "platform/Canvas.h"
#include "platform/Dialogs.h"
#include "timedomain/Dialogs.h"

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

namespace e2e {

class Session : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto& env = app::startupEnvironment();
        env.displaySize = QSize(1600, 1200);
        env.decimalSymbol = QChar('.');
        env.programFolder = QString(ORVALIS_DATA);
        w = std::make_unique<app::MainWindow>();
        w->resize(1600, 1160);
        // The drawing surface of a maximised window on that display (the window is not shown).
        w->canvas().Resize(1600 * platform::TwipsPerPixel, 1141 * platform::TwipsPerPixel);
    }
    void TearDown() override
    {
        w.reset();
        app::startupEnvironment() = {};
    }
    void start()
    {
        app::Form_Load(*w);
        ASSERT_FALSE(w->EndRequested);
    }
    // Started and shown on the screen, at the size of a maximised window.
    void startShown()
    {
        start();
        if (HasFatalFailure()) return;
        w->show();
        w->resize(1600, 1160);
    }
    // The two keys that show the hidden special menu and its methods and graphs.
    void specialMode()
    {
        int k = app::SpecialKeyFirst, s = 1;
        app::Form_KeyDown(*w, k, s);
        k = app::SpecialKeySecond;
        s = 1;
        app::Form_KeyDown(*w, k, s);
    }
    // The keys of the expert mode, pressed one after the other.
    void expertMode()
    {
        for (int code : w->ExpertKeyTable) {
            int k = code, s = 0;
            app::Form_KeyDown(*w, k, s);
        }
    }
    // Types a text into a box the way a user does: the box's change handlers run.
    static void type(QLineEdit* e, const QString& t)
    {
        e->setFocus();
        e->selectAll();
        e->insert(t);
    }
    // The step list takes a typed step, or one added to its entries when it takes none.
    void setStep(const QString& step)
    {
        QComboBox* c = w->cboStep;
        if (c->isEditable()) {
            c->setEditText(step);
        } else {
            if (c->findText(step) < 0) c->addItem(step);
            c->setCurrentIndex(c->findText(step));
        }
    }
    static void choose(QComboBox* c, const QString& t)
    {
        const int i = c->findText(t);
        ASSERT_GE(i, 0) << t.toStdString();
        c->setCurrentIndex(i);
    }
    // "Impulse response" with the pulse dialog at 0.65 um and `fftPoints` points, a sphere of
    // `radius` um in vacuum.
    void impulseGraph(const QString& fftPoints, const QString& radius)
    {
        choose(w->cboGraph, QStringLiteral("Impulse response"));
        timedomain::dlogImpulse* d = w->dlogImpulse;
        d->txtWavelength->setText("0.65");
        choose(d->cboFFT, fftPoints);
        d->OKButton->click();
        type(w->txtRefractMedium, "1");
        type(w->txtRadius, radius);
    }
    // Sets a list's text: typed into an editable list, else chosen (added first where missing).
    static void setListText(QComboBox* c, const QString& t)
    {
        if (c->isEditable()) {
            c->setEditText(t);
            return;
        }
        if (c->findText(t) < 0) c->addItem(t);
        c->setCurrentIndex(c->findText(t));
    }
    // The smallest chromaticity track: ten wavelengths (the fewest it takes) over a few angles.
    void smallColourTrack()
    {
        setListText(w->cboWave, "10");
        type(w->txtXmin, "137");
        type(w->txtXmax, "142");
        setListText(w->cboStep, "0.5");
    }
    // Pixels of the colour `rgb` (colour number) inside the graph rectangle.
    int countColour(long colour) const
    {
        const QImage& img = w->canvas().image();
        const unsigned want =
            0xFF000000u | unsigned(((colour & 0xFF) << 16) | (colour & 0xFF00) | ((colour >> 16) & 0xFF));
        int n = 0;
        const int x0 = platform::Canvas::toPixel(w->GraphLeft) + 2, x1 = platform::Canvas::toPixel(w->GraphRight) - 2;
        const int y0 = platform::Canvas::toPixel(w->GraphTop) + 2, y1 = platform::Canvas::toPixel(w->GraphBottom) - 2;
        for (int y = std::max(0, y0); y < std::min(img.height(), y1); ++y)
            for (int x = std::max(0, x0); x < std::min(img.width(), x1); ++x)
                if ((img.pixel(x, y) | 0xFF000000u) == want) ++n;
        return n;
    }
    static QString outputDir()
    {
        const QString d = QDir::currentPath() + "/e2e_output";
        QDir().mkpath(d);
        return d;
    }
    void savePicture(const QString& name) const { w->canvas().SavePicture(outputDir() + "/" + name); }

    platform::ScopedDialogs dialogs;
    std::unique_ptr<app::MainWindow> w;
};

}  // namespace e2e
