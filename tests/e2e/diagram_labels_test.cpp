// The chromaticity diagram keeps its texts apart and its inset keeps its curves inside its frame.
#include <QAction>
#include <QLabel>
#include <QRadioButton>
#include <QRectF>

#include <cstdlib>
#include <vector>

#include "colour/Cie.h"
#include "fixture.h"
#include "run/Codes.h"

namespace e2e {
namespace {

class DiagramLabels : public Session {
protected:
    void runSmallTrack(bool uv)
    {
        start();
        choose(w->cboGraph, "CIE plot");
        if (uv) w->dlogCIE->opt_uv->setChecked(true);
        smallColourTrack();
        w->SetupState = 1;
        w->cmdNewPlot->click();
        ASSERT_EQ(w->SetupState, 0);
        ASSERT_NE(w->PlotType, run::PlotStop);
        ASSERT_EQ(w->CieMode, 1);
    }
    // The rubber band as the user drags it over the main diagram, in chromaticity coordinates.
    void dragOver(double x1, double y1, double x2, double y2)
    {
        DiagramFrameAndMapping d = mainDiagram();
        const double X1 = d.m.X(x1), Y1 = d.m.Y(y1), X2 = d.m.X(x2), Y2 = d.m.Y(y2);
        emit w->canvasWidget->mouseDown(1, 0, X1, Y1);
        for (int k = 1; k <= 10; ++k)
            emit w->canvasWidget->mouseMove(1, 0, X1 + (X2 - X1) * k / 10.0, Y1 + (Y2 - Y1) * k / 10.0);
        emit w->canvasWidget->mouseUp(1, 0, X2, Y2);
    }
    struct DiagramFrameAndMapping {
        colour::DiagramFrame f;
        colour::DiagramMapping m;
    };
    DiagramFrameAndMapping mainDiagram() const
    {
        DiagramFrameAndMapping d;
        d.m = colour::CieMainMapping(*w, d.f);
        return d;
    }
};

// Every label of the locus and every axis number of the main diagram, as printed, lie apart;
// the blue end keeps one label of its crowd and the rest of the locus keeps all of its labels.
TEST_F(DiagramLabels, LocusLabelsOverlapNeitherEachOtherNorTheAxisNumbers)
{
    for (const bool uv : {false, true}) {
        SCOPED_TRACE(uv ? "u'v'" : "xy");
        runSmallTrack(uv);
        if (HasFatalFailure()) return;
        DiagramFrameAndMapping d = mainDiagram();
        std::vector<colour::DiagramText> texts;
        w->CieMode = 0;
        colour::CIEgrid(*w, w->CieLocusCount, d.m, d.f, &texts);
        savePicture(uv ? "diagram-labels-uv.png" : "diagram-labels-xy.png");
        ASSERT_FALSE(texts.empty());
        for (std::size_t a = 0; a < texts.size(); ++a)
            for (std::size_t b = a + 1; b < texts.size(); ++b)
                EXPECT_FALSE(texts[a].box.intersects(texts[b].box))
                    << texts[a].text.toStdString() << " and " << texts[b].text.toStdString();
        auto has = [&](const char* t) {
            for (const auto& x : texts)
                if (x.text.trimmed() == QLatin1String(t)) return true;
            return false;
        };
        EXPECT_TRUE(has("400") || has("420") || has("440"));
        for (const char* t : {"480", "500", "520", "540", "560", "580", "600", "620"}) EXPECT_TRUE(has(t)) << t;
        TearDown();
        SetUp();
    }
}

// A zoom across the track and one across the green end of the locus: nothing is drawn in the
// strips just above and right of the inset's frame.
TEST_F(DiagramLabels, ZoomKeepsItsCurvesAndLabelsInsideItsFrame)
{
    struct Zoom {
        const char* name;
        double x1, y1, x2, y2;  // chromaticity corners of the selection
    };
    // The first row is centred on the track's middle angle (filled in below).
    const Zoom rows[] = {{"track", 0, 0, 0, 0}, {"locus near 520 nm", 0.02, 0.78, 0.12, 0.84}};
    for (const Zoom& r0 : rows) {
        SCOPED_TRACE(r0.name);
        runSmallTrack(false);
        if (HasFatalFailure()) return;
        Zoom r = r0;
        if (r.x2 == 0) {
            // The perpendicular track's middle angle, a selection of 0.02 around it.
            const int j = (w->CalcFirst + w->CalcLast) / 2;
            const double x = w->AngleColours[1](4, j), y = w->AngleColours[1](5, j);
            r.x1 = x - 0.01, r.x2 = x + 0.01, r.y1 = y - 0.01, r.y2 = y + 0.01;
        }
        const QImage before = w->canvas().image();
        dragOver(r.x1, r.y1, r.x2, r.y2);
        ASSERT_EQ(w->CieMode, 2);
        const QImage after = w->canvas().image();
        savePicture(QStringLiteral("diagram-zoom-%1.png").arg(r.x1 < 0.2 ? "locus" : "track"));
        const int L = platform::Canvas::toPixel(w->CieLeft), T = platform::Canvas::toPixel(w->CieTop);
        const int R = platform::Canvas::toPixel(w->CieRight), B = platform::Canvas::toPixel(w->CieBottom);
        int outside = 0;
        // Strips 3..25 pixels above and right of the frame (its outline may be a few pixels wide).
        for (int y = T - 25; y <= B; ++y)
            for (int x = L; x <= R + 25; ++x) {
                const bool above = y <= T - 3 && x <= R + 25;
                const bool right = x >= R + 3;
                if (!(above || right) || x >= after.width() || y < 0) continue;
                if (after.pixel(x, y) != before.pixel(x, y)) ++outside;
            }
        EXPECT_EQ(outside, 0);
        TearDown();
        SetUp();
    }
}

// The internal-field picture: no outline box is drawn across the decade labels of its scale
// (the rows of the box's top and bottom edges stay free of a line).
TEST_F(DiagramLabels, InternalFieldBoxLeavesTheScaleLabelsReadable)
{
    start();
    specialMode();
    choose(w->cboGraph, "Internal field");
    w->cmdNewPlot->click();
    ASSERT_EQ(w->SetupState, 0);
    const QImage img = w->canvas().image();
    for (const double Y : {w->GraphTop - 700.0, w->GraphTop - 400.0}) {
        const int y = platform::Canvas::toPixel(Y);
        int dark = 0;
        for (int x = platform::Canvas::toPixel(2 * w->PanelWidth + w->GraphLeft) + 3;
             x < std::min(img.width(), platform::Canvas::toPixel(3 * w->PanelWidth) - 3); ++x)
            if (qGray(img.pixel(x, y)) < 80) ++dark;
        EXPECT_LT(dark, 10) << Y;
    }
}

// "Convergence (Gaussian) L v M" shows the angle box the map is computed at with its caption
// beside it, in a fresh window and after a graph that captions the same label otherwise.
TEST_F(DiagramLabels, ConvergenceMapAngleBoxHasItsCaption)
{
    for (const char* before : {"", "Lee diagram: radius"}) {
        SCOPED_TRACE(before);
        startShown();
        if (HasFatalFailure()) return;
        if (*before) choose(w->cboGraph, before);
        w->mnuMieGConv->trigger();
        ASSERT_TRUE(w->mnuMieGConv->isChecked());
        ASSERT_TRUE(w->txtAngle->isVisible());
        EXPECT_TRUE(w->Label19->isVisible());
        EXPECT_EQ(w->Label19->text(), "Scattering angle");
        const QRect box(w->txtAngle->mapTo(w.get(), QPoint(0, 0)), w->txtAngle->size());
        const QRect label(w->Label19->mapTo(w.get(), QPoint(0, 0)), w->Label19->size());
        EXPECT_LE(label.right(), box.left());
        EXPECT_LT(std::abs(label.center().y() - box.center().y()), box.height());
        EXPECT_GE(label.width(), w->Label19->fontMetrics().horizontalAdvance(w->Label19->text()));
        TearDown();
        SetUp();
    }
}

}  // namespace
}  // namespace e2e
