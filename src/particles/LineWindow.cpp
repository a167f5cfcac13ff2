// The "Vol:" graphs: the line of scatterers computed from the curves of the previous angle run.
#include <QAction>
#include <QLineEdit>
#include <algorithm>

#include "app/MainWindow.h"
#include "app/Widgets.h"
#include "files/Files.h"
#include "graph/Graph.h"
#include "particles/LineOfScatterers.h"
#include "particles/Particles.h"
#include "platform/Canvas.h"
#include "platform/Dialogs.h"
#include "selection/GraphFamily.h"

namespace particles {

namespace {

LineResult resultOf(int graphType)
{
    if (graphType == selection::FamilyVolCount) return LineResult::TotalVsConcentration;
    if (graphType == selection::FamilyVolRadius) return LineResult::TestProfile;
    return LineResult::PerElement;
}

// The source curves must hold every angle the observer's window takes in, on the grid of the
// run that left them; anything else would read past the curves or outside what was computed.
bool sourceCovered(const app::MainWindow& w)
{
    int lo = 0, hi = -1;
    if (!LineSourceRange(w.AngleStep, lo, hi)) return false;
    const std::size_t size = std::min({w.Curve4.size(), w.Curve5.size(), w.Curve6.size()});
    return lo >= std::max(w.XFirst, 1) && hi <= w.XLast && std::size_t(hi) < size;
}

}  // namespace

void Volume1(app::MainWindow& w)
{
    LineInput in;
    in.kind = resultOf(w.GraphType);
    if (in.kind != LineResult::TestProfile && !sourceCovered(w)) {
        platform::dialogs().MsgBox(QStringLiteral("Run an angle graph over 166 to 174 degrees first"),
                                   platform::vbOKOnly, QStringLiteral("Input error"));
        return;
    }
    in.radius = app::ValueOf(w.txtRadius);
    in.angleStep = w.AngleStep;
    in.S1 = &w.Curve4;
    in.S2 = &w.Curve5;
    in.S3 = &w.Curve6;
    LineOutput out;
    LineOfScatterers(in, out);

    platform::Canvas& c = w.canvas();
    c.Cls();
    c.CurrentX = 0;
    c.CurrentY = 3000;
    w.Curve1 = std::move(out.C1);
    w.Curve2 = std::move(out.C2);
    w.Curve3 = std::move(out.C3);
    w.VolumeXPart = std::move(out.xPart);
    w.VolumeD1 = std::move(out.d1);
    w.VolumeD2 = std::move(out.d2);
    w.VolumeTheta = std::move(out.theta);
    w.VolumeCount = out.count;
    if (in.kind != LineResult::PerElement) w.VolumeRowCount = out.rowCount;
    if (in.kind == LineResult::PerElement && !app::IsChecked(w.mnuHideLogo)) graph::mnuHideLogo_Click(w);

    // The results of the run are saved as the volume report, under a name the user chooses.
    w.SaveMode = 4;
    files::SaveByMode(w);
}

}  // namespace particles
