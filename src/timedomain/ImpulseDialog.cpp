// The pulse dialog: every change of its settings recomputes the pulse and its spectrum,
// draws both and keeps them for the impulse run.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>

#include "app/App.h"
#include "app/MainWindow.h"
#include "app/Widgets.h"
#include "numerics/Complex.h"
#include "platform/Colour.h"
#include "platform/Convert.h"
#include "platform/Dialogs.h"
#include "timedomain/ImpulseDialog.h"

namespace timedomain {

namespace {

// Twips of the dialog's drawing to pixels of its canvas.
constexpr double kTwip = 1.0 / 15.0;

QPointF at(double x, double y) { return {x * kTwip, y * kTwip}; }

void drawText(QPainter& g, double x, double y, const QString& text)
{
    g.drawText(QRectF(at(x, y), QSizeF(4000 * kTwip, 300 * kTwip)), Qt::AlignLeft | Qt::AlignTop, text);
}

void fillPanel(QPainter& g, double x1, double x2) { g.fillRect(QRectF(at(x1, 1000), at(x2, 4000)), Qt::white); }

void outline(QPainter& g, double x1, double x2)
{
    g.setPen(Qt::black);
    g.setBrush(Qt::NoBrush);
    g.drawRect(QRectF(at(x1, 1000), at(x2, 4000)));
}

void drawPulsePanel(QPainter& g, const Pulse& p, double durationText)
{
    fillPanel(g, 1500, 3548);
    g.setPen(Qt::cyan);
    for (double y : {2500.0, 1750.0, 3250.0}) g.drawLine(at(1500, y), at(3548, y));
    for (int i = 1; i <= 7; ++i) g.drawLine(at(1500 + 256 * i, 1000), at(1500 + 256 * i, 4000));
    outline(g, 1500, 3548);
    for (double y : {1000.0, 2500.0, 4000.0}) g.drawLine(at(1425, y), at(1500, y));

    const std::int32_t N = p.settings.points;
    const std::int32_t c = N / 2;
    const double ns = p.ns;
    const double xs = 2048 / (4 * ns);
    g.setPen(Qt::red);
    // Only samples that exist are drawn: a long pulse in a short transform fills the panel's
    // middle and leaves its edges empty.
    const std::int32_t first = std::max<std::int32_t>(0, numerics::CLng(c - 2 * ns));
    const std::int32_t last = std::min<std::int32_t>(N - 1, numerics::CLng(c + 2 * ns));
    for (std::int32_t k = first; k <= last; ++k) {
        double x1 = 2524 + xs * (k - c), x2 = x1 + xs;
        const double y1 = 2500 - 1500 * p.sampleRe[k], y2 = 2500 - 1500 * p.sampleRe[k + 1];
        if (x1 < 1500) x1 = 1500;
        if (x2 > 3548) x2 = 3548;
        if (x2 < x1) continue;
        g.drawLine(at(x1, y1), at(x2, y2));
    }
    g.setPen(Qt::black);
    const double d = durationText;
    const std::int32_t R = numerics::CLng(2 * d);
    for (std::int32_t v : {-R, 0, R}) {
        const double x = d > 0 ? 2524 + 1024 * v / (2 * d) : 2524;
        g.drawLine(at(x, 4000), at(x, 4075));
        const QString t = platform::Str(v);
        drawText(g, x - 42 * t.size(), 4100, t);
    }
    const QString tl = QStringLiteral("Time (femtoseconds)");
    drawText(g, 2524 - 42 * tl.size(), 4250, tl);
    // The axis title ends short of the "0" tick label, whatever the type's width.
    const QString al = QStringLiteral("Amplitude");
    drawText(g, 1300 - 60 - g.fontMetrics().horizontalAdvance(al) / kTwip, 2400, al);
    drawText(g, 1300, 900, QStringLiteral("1"));
    drawText(g, 1300, 2400, QStringLiteral("0"));
    drawText(g, 1250, 3900, QStringLiteral("-1"));
}

void drawSpectrumPanel(QPainter& g, const Pulse& p, bool linear)
{
    fillPanel(g, 5000, 7048);
    const std::int32_t N = p.settings.points;
    const double Mp = p.peak / N;
    g.setPen(Qt::cyan);
    if (linear) {
        for (int i = 1; i <= 9; ++i) {
            const double y = numerics::CLng(1000 + 3000 * i / 10.0);
            g.setPen(Qt::cyan);
            g.drawLine(at(5000, y), at(7048, y));
            if (i % 2 == 0) {
                g.setPen(Qt::black);
                drawText(g, 4600, y - 100, platform::PrintForm(1 - 0.1 * i));
            }
        }
        g.setPen(Qt::black);
        drawText(g, 4800, 900, QStringLiteral("1"));
        drawText(g, 4800, 3900, QStringLiteral("0"));
    } else {
        for (int i = 1; i <= 5; ++i) {
            const double y = numerics::CLng(1000 + 3000 * i / 6.0);
            g.setPen(Qt::cyan);
            g.drawLine(at(5000, y), at(7048, y));
            g.setPen(Qt::black);
            drawText(g, 4700, y - 100, platform::PrintForm(-10.0 * i));
        }
        drawText(g, 4850, 925, QStringLiteral("0"));
        drawText(g, 4700, 3900, QStringLiteral("-60"));
        drawText(g, 4400, 2400, QStringLiteral("dB"));
    }
    g.setPen(Qt::cyan);
    for (int i = 1; i <= 9; ++i) {
        const double x = numerics::CLng(5000 + 2048 * i / 10.0);
        g.drawLine(at(x, 1000), at(x, 4000));
    }
    // An all-zero spectrum draws no bars rather than dividing by its zero peak.
    if (Mp > 0) {
        const double w = 4096 * p.settings.samplingFactor / N;
        const double F = Mp / 1000;
        for (std::int32_t k = 0; k < N / 2; ++k) {
            const double m = p.magnitude(k) / N;
            const double x1 = 5000 + w * k, x2 = x1 + w;
            if (!(x1 < 7048 && x2 <= 7048)) continue;
            double y;
            if (linear) y = 4000 - 3000 * m / Mp;
            else y = m >= F ? 4000 - 3000 * std::log(m / F) / std::log(Mp / F) : 4000;
            g.fillRect(QRectF(at(x1, y), at(x2, 4000)), Qt::red);
        }
    }
    outline(g, 5000, 7048);
}

// A box that is not one number is read as "not a number", which the pulse check refuses as that
// box's setting; nothing of it is taken for 0.
double pulseNumber(const QWidget* box)
{
    const QString t = app::TextOf(box);
    return platform::HoldsNumber(t) ? platform::BoxValue(t) : std::nan("");
}

PulseSettings settingsOf(const dlogImpulse& d)
{
    PulseSettings p;
    p.wavelengthUm = pulseNumber(d.txtWavelength);
    p.durationFs = pulseNumber(d.cboPulseDuration);
    p.shape = PulseEnvelopeFromName(d.cboPulseShape->currentText().toStdString()).value_or(PulseEnvelope::Gaussian);
    int32_t points = 0;
    p.points = platform::tryCLng(pulseNumber(d.cboFFT), points) ? points : 0;
    p.samplingFactor = pulseNumber(d.cboN);
    // A cut-off that is no 16-bit whole number of dB stays what it is, for the check to refuse.
    const double dB = pulseNumber(d.cbodB);
    int16_t whole = 0;
    p.cutoffDB = platform::tryCInt(dB, whole) ? double(whole) : dB;
    return p;
}

// The box of the setting a refusal is about (the wavelength for a count of samples beyond reach).
QWidget* refusedBox(const dlogImpulse& d, PulseRefusal r)
{
    switch (r) {
        case PulseRefusal::None: return nullptr;
        case PulseRefusal::Wavelength:
        case PulseRefusal::Samples: return d.txtWavelength;
        case PulseRefusal::Duration: return d.cboPulseDuration;
        case PulseRefusal::Points: return d.cboFFT;
        case PulseRefusal::SamplingFactor: return d.cboN;
        case PulseRefusal::Cutoff: return d.cbodB;
    }
    return nullptr;
}

}  // namespace

bool ImpulseCalc(app::MainWindow& w, bool announce)
{
    dlogImpulse& d = *w.dlogImpulse;
    const PulseSettings p = settingsOf(d);
    // A duration of 0 while the list is being filled is no refusal; one the user asks to use is.
    if (p.durationFs == 0 && !announce) return false;
    const PulseRefusal refusal = CheckPulseSettings(p);
    QWidget* atFault = refusedBox(d, refusal);
    for (QWidget* box :
         {static_cast<QWidget*>(d.txtWavelength), static_cast<QWidget*>(d.cboPulseDuration),
          static_cast<QWidget*>(d.cbodB), static_cast<QWidget*>(d.cboN), static_cast<QWidget*>(d.cboFFT)})
        app::SetBackColor(box, box == atFault ? platform::vbRed : platform::vbWhite);
    if (refusal != PulseRefusal::None) {
        // The previous pulse stays as it was; nothing is scaled from a pulse that is not there.
        if (announce) {
            const QString fault = app::NumberFault(atFault, app::EntryName(atFault));
            platform::dialogs().MsgBox(fault.isEmpty() ? QString::fromStdString(PulseRefusalMessage(refusal)) : fault,
                                       platform::vbOKOnly, QStringLiteral("Pulse shape"));
        }
        return false;
    }
    Pulse pulse = ComputePulse(p);
    if (!pulse.bandFound) {
        // A cut-off below everything the spectrum holds bounds no band: refused like a setting
        // no pulse can take, the box red and the previous pulse kept, but marked unusable, so
        // that no run takes it for the one the dialog shows. The dialog draws the pulse and its
        // spectrum, so that the cause is seen.
        app::SetBackColor(d.cbodB, platform::vbRed);
        w.ImpulseAxisMode = 0;
        QPainter g(&d.canvas);
        g.setRenderHint(QPainter::Antialiasing, false);
        d.canvas.fill(QColor(0xF0, 0xF0, 0xF0));
        drawPulsePanel(g, pulse, p.durationFs);
        drawSpectrumPanel(g, pulse, d.optLinear->isChecked());
        g.end();
        d.picture->setPixmap(QPixmap::fromImage(d.canvas));
        if (announce)
            platform::dialogs().MsgBox(
                QString::fromStdString(CutoffTooLowMessage(d.cbodB->currentText().toStdString())), platform::vbOKOnly,
                QStringLiteral("Pulse shape"));
        return false;
    }
    // The maps of an impulse run on screen still hold its time response while the time base
    // (the step and the number of samples) stays as the run had it: F11 can convolve them.
    const bool sameTimeBase = w.ImpulseAxisMode == 2 && pulse.TimeStep == float(w.TimeStep) && p.points == w.FftPoints;
    w.FftPoints = p.points;
    w.ImpulseAxisMode = 0;
    w.Wavelength = p.wavelengthUm;
    w.TimeStep = pulse.TimeStep;
    w.PulseDuration = p.durationFs * 1e-15;
    w.PulseShape = PulseEnvelopeName(p.shape);
    w.PulseCutoffDB = numerics::CInt(p.cutoffDB);
    w.ImpulseFactor = pulse.ImpulseFactor;

    QPainter g(&d.canvas);
    g.setRenderHint(QPainter::Antialiasing, false);
    d.canvas.fill(QColor(0xF0, 0xF0, 0xF0));
    drawPulsePanel(g, pulse, p.durationFs);

    if (w.txtLambda && w.txtLambda->text() != d.txtWavelength->text()) w.txtLambda->setText(d.txtWavelength->text());

    {
        w.ImpulseFirstIndex = pulse.ImpulseFirstIndex;
        w.ImpulseLastIndex = pulse.ImpulseLastIndex;
        w.BandMin = pulse.BandMin;
        w.BandMax = pulse.BandMax;
        g.setPen(Qt::black);
        drawText(g, 4800, 4200,
                 QStringLiteral("Wavelength limits: ") +
                     platform::PrintForm(numerics::RoundTo(pulse.BandMin * 1000.0, 1)) + QStringLiteral("-") +
                     platform::PrintForm(numerics::RoundTo(pulse.BandMax * 1000.0, 1)) + QStringLiteral(" nm"));
        drawText(g, 2200, 800, QStringLiteral("Pulse shape"));
        drawText(g, 5700, 800, QStringLiteral("Spectrum"));
        w.ImpulseAxisMode = sameTimeBase ? 2 : 1;
    }
    drawSpectrumPanel(g, pulse, d.optLinear->isChecked());
    g.end();
    d.picture->setPixmap(QPixmap::fromImage(d.canvas));
    w.ImpulsePulse = std::move(pulse);

    if (w.lblWatts)
        w.lblWatts->setText(QString::fromStdString(w.PulseShape) + QStringLiteral(" pulse T = ") +
                            platform::Str(p.durationFs) + QStringLiteral(" fs   Limit = ") +
                            platform::Str(w.PulseCutoffDB) + QStringLiteral(" dB"));
    if (w.lblDistance)
        w.lblDistance->setText(QStringLiteral("Number of samples: ") + platform::Str(p.points) + QStringLiteral("  (") +
                               d.cboN->currentText() + QStringLiteral(")"));
    const bool reset = w.ImpulseReady == 0 ||
                       (w.txtF9_max && static_cast<float>(platform::BoxValue(w.txtF9_max->text())) > w.ImpulseFactor);
    if (reset && w.txtF9_max && w.txtF9_min) {
        w.txtF9_max->setText(platform::Str(numerics::RoundTo(w.ImpulseFactor, 2)).trimmed());
        w.txtF9_min->setText(QStringLiteral("0"));
    }
    return true;
}

void connectImpulseDialog(app::MainWindow& w)
{
    dlogImpulse* d = w.dlogImpulse;
    if (!d) return;
    auto loaded = [d] { return d->ImpulseDialogLoaded == 1; };
    auto recompute = [&w, loaded] {
        if (loaded()) ImpulseCalc(w, true);
    };
    QObject::connect(d->txtWavelength, &QLineEdit::textChanged, d, [&w, loaded](const QString& t) {
        if (platform::BoxValue(t) > 0 && loaded()) ImpulseCalc(w, false);
    });
    QObject::connect(d->cboPulseDuration, &QComboBox::currentTextChanged, d, [&w, d, loaded](const QString& t) {
        const double v = platform::BoxValue(t);
        if (v > 1000 || v <= 0) {
            app::SetBackColor(d->cboPulseDuration, platform::vbRed);
            return;
        }
        app::SetBackColor(d->cboPulseDuration, platform::vbWhite);
        if (loaded()) ImpulseCalc(w, false);
    });
    QObject::connect(d->cboPulseShape, &QComboBox::currentTextChanged, d, [d, recompute](const QString& t) {
        if (t == QStringLiteral("Rectangular")) {
            // The rectangle's side lobes stay above the deeper cut-offs down to bin 0.
            const int was = d->ImpulseDialogLoaded;
            d->ImpulseDialogLoaded = 0;
            d->cbodB->setCurrentIndex(3);
            d->ImpulseDialogLoaded = was;
        }
        recompute();
    });
    // A typed box is recomputed quietly at each key (its refusal marks it red) and says what is
    // wrong when one leaves it, picks an entry of its list or presses OK: the texts on the way
    // to "-30" ("", "-") are no settings to be told about.
    const auto quiet = [&w, loaded] {
        if (loaded()) ImpulseCalc(w, false);
    };
    const auto leaving = [&w, d, loaded] {
        // OK, which the focus moves to, says it itself.
        if (loaded() && QApplication::focusWidget() != d->OKButton) ImpulseCalc(w, true);
    };
    QObject::connect(d->cbodB, &QComboBox::editTextChanged, d, quiet);
    QObject::connect(d->cbodB, &QComboBox::currentIndexChanged, d, recompute);
    for (QComboBox* typed : {d->cbodB, d->cboPulseDuration})
        if (typed->lineEdit()) QObject::connect(typed->lineEdit(), &QLineEdit::editingFinished, d, leaving);
    QObject::connect(d->cboPulseDuration, &QComboBox::currentIndexChanged, d, recompute);
    QObject::connect(d->txtWavelength, &QLineEdit::editingFinished, d, leaving);
    QObject::connect(d->cboFFT, &QComboBox::currentTextChanged, d, recompute);
    QObject::connect(d->optLinear, &QRadioButton::toggled, d, [recompute](bool on) {
        if (on) recompute();
    });
    QObject::connect(d->optLog, &QRadioButton::toggled, d, [recompute](bool on) {
        if (on) recompute();
    });
    QObject::connect(d->OKButton, &QPushButton::clicked, d, [&w, d, loaded] {
        if (!loaded()) return;
        const PulseRefusal r = CheckPulseSettings(settingsOf(*d));
        // A refused setting keeps the dialog open so it can be mended.
        if (r != PulseRefusal::None) {
            ImpulseCalc(w, true);
            return;
        }
        // So does a cut-off that bounds no band.
        if (ImpulseCalc(w, true)) d->hide();
    });
}

}  // namespace timedomain
