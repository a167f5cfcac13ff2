// One data series of a line graph: x values by graph family and x-axis options, running average
// and sun-disc smoothing, rectangular (clipped, markers, wrap-around of cyclic quantities),
// cubic-interpolated and polar drawing.
#include "graph/Graph.h"

#include "app/MainWindow.h"
#include "graph/Internal.h"
#include "platform/Canvas.h"
#include "platform/Colour.h"
#include "run/Codes.h"
#include "run/StopPoll.h"
#include "selection/GraphFamily.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace graph {

using namespace detail;

namespace {

using numerics::kPi;

struct Pt {
    double x = 0, y = 0;
};

}  // namespace

// Works in two passes: the first turns the indices from n1 to n2 into finite screen points, the
// second joins them as a cubic, straight or polar curve; the frame edges are redrawn last. xMinArg
// to yMaxArg are the plot area on the canvas, where y grows downwards, so yMin is the top; x1Arg
// to y2Arg are the axis ranges. n1, n2 and x1Arg may come back changed. The line colour has to be
// set before the call, since ForeColor is left black at the end.
void Plot(app::MainWindow& w, int& n1, int& n2, const std::vector<double>& e7, double& xMinArg, double& xMaxArg,
          double& yMinArg, double& yMaxArg, double& x1Arg, double& x2Arg, double& y1Arg, double& y2Arg)
{
    platform::Canvas& c = w.canvas();
    // Has to precede the copies below, or the points would still be placed by the old axis start.
    if (w.AxesMode == 1) x1Arg = 0;
    // The plot area and the axis ranges, which the drawing leaves as they are: held here, every
    // point reads them without going back to where they live.
    const double xMin = xMinArg, xMax = xMaxArg, yMin = yMinArg, yMax = yMaxArg;
    const double x1 = x1Arg, x2 = x2Arg, y1 = y1Arg, y2 = y2Arg;
    const bool polar = IsChecked(w.mnuPolarPlot);
    const bool ampPhase = IsChecked(w.mnuAmpPhase);
    const bool fft = IsChecked(w.mnuFFT);
    const bool logSteps = IsChecked(w.mnuXStepLog);
    const bool xLog = IsChecked(w.optXLog);
    const bool yLog = IsChecked(w.optLog);
    const bool planeWave = IsChecked(w.mnuPlaneWave);
    const bool markers = IsChecked(w.mnuDrawWidth0);
    const bool cubic = IsChecked(w.mnuInterpolate);
    const int g = w.GraphType;
    const long colour = c.ForeColor;

    c.DrawStyle = IsChecked(w.mnuDash) ? platform::vbDash : (IsChecked(w.mnuDot) ? platform::vbDot : platform::vbSolid);
    c.DrawWidth = IsChecked(w.mnuDrawWidth2) ? 3 : 1;
    double avgWidth = 1;
    const double stepBox = ValueOf(w.cboStep);
    // Turns the averaging width from x units into points: a width of 0.4 at a step of 0.1 gives 4.
    // A step box of 0 keeps the width at 1 instead of dividing by it.
    if (IsChecked(w.mnuAverage) && stepBox != 0) {
        const QLineEdit* box = w.dlogAverage ? w.dlogAverage->txtAverage : w.txtAverage;
        avgWidth = ValueOf(box) / stepBox;
    }
    const bool sweep = g == selection::FamilyWavelength || g == selection::FamilySize ||
                       (g >= selection::FamilyEfficiencyVsSize && g <= selection::FamilyScatteredPower);
    if (sweep) {
        const double nSteps = stepBox;
        const double low = x1 == 0 ? ValueOf(w.txtXmin) : w.CalcXMin;
        if (nSteps != 0) {
            // With logarithmic steps this is the factor between neighbouring points: 1 to 100 in 2
            // steps gives 10, and points at 1, 10 and 100 for n = 1, 2, 3. With linear steps the
            // same field holds a difference.
            if (logSteps) {
                if (low > 0) w.StepRatio = std::pow(w.CalcXMax / low, 1.0 / nSteps);
            } else {
                w.StepRatio = (w.CalcXMax - low) / nSteps;
            }
        }
    }
    const int fftUsed = w.FftPointsUsed;
    if (fft) {
        // The inverse of the x formula further down, n / fftUsed / stepBox: at x = 2, a step of
        // 0.1 and 1000 points the index is 200, and 200 / 1000 / 0.1 is 2 again.
        n1 = roundIndex(x1 * (2 * stepBox) * fftUsed / 2);
        n2 = roundIndex(x2 * (2 * stepBox) * fftUsed / 2);
    }
    const int first = roundIndex(n1), last = roundIndex(n2);
    const int size = int(e7.size());
    // A point index outside the series is never read: the series ends where its array ends.
    auto at = [&](int k) -> double {
        // Negative indices of a transform count back from its end: with 1024 points, -1 reads
        // element 1023. inSeries folds them the same way, and the two have to stay alike.
        if (fft && k < 0) k += fftUsed;
        if (k < 0 || k >= size) return 0.0;
        return e7[std::size_t(k)];
    };
    auto inSeries = [&](int k) {
        if (fft && k < 0) k += fftUsed;
        return k >= 0 && k < size;
    };
    const bool sun = g < selection::FamilyWavelength && IsChecked(w.optSun);
    const int lastAngle = 2 * w.PointsPer90 - 1;
    const bool heiligenschein = w.CalcType == run::MethodHeiligenschein;

    Pt pen;   // pen.x == 0: lifted
    Pt prev;  // prev.x == 0: none yet
    bool havePrev = false;
    Pt win[4];
    int winCount = 0;
    const double H = yMax - yMin;

    auto cubicSample = [&](double t) {
        // The cubic through four evenly spaced points at t = -1, 0, 1 and 2. At t = 0 the factors
        // are 0, 1, 0 and 0, so the curve passes through win[1]; x runs in a straight line from
        // win[1] to win[2].
        const double y = -t * (t - 1) * (t - 2) / 6 * win[0].y + (t + 1) * (t - 1) * (t - 2) / 2 * win[1].y -
                         (t + 1) * t * (t - 2) / 2 * win[2].y + (t + 1) * t * (t - 1) / 6 * win[3].y;
        const double x = win[1].x + t * (win[2].x - win[1].x);
        return Pt{x, y};
    };
    bool cubicPenDown = false;
    bool cubicStarted = false;
    auto cubicStretch = [&](double from, double to) {
        double t = from;
        // Eleven samples 0.1 apart cover one unit of t, and the first repeats the end of the
        // stretch before, so stretches join. A piece with either end outside the area's height is
        // left out, not clipped.
        for (int i = 0; i < 11; ++i) {
            const Pt s = cubicSample(t);
            const bool outside = s.y < yMin || s.y > yMax || pen.y < yMin || pen.y > yMax;
            if (outside) cubicPenDown = false;
            if (cubicPenDown) c.Line(pen.x, pen.y, s.x, s.y, colour);
            pen = s;
            cubicPenDown = true;
            t += 0.1;
        }
        (void)to;
    };

    // What every point reads the same: the boxes and menu ticks, and the logarithms of the axis
    // spans.
    const bool impulse = g == selection::FamilyEfficiencyVsWavelength &&
                         w.GraphSubType == selection::efficiencyWavelength::ImpulseResponse;
    const double impulseLambda = impulse && w.dlogImpulse ? ValueOf(w.dlogImpulse->txtWavelength) : 0;
    const bool planeAngle = g == selection::FamilyAngle && !IsChecked(w.mnuGaussian);
    const bool average = IsChecked(w.mnuAverage);
    const double xMinBox = g > selection::FamilyMapMobiusShift ? ValueOf(w.txtXmin) : 0;
    const double logXSpan = xLog ? std::log(x2 / x1) : 0, logYSpan = yLog ? std::log(y2 / y1) : 0;
    // The straight path's segments in a one-pixel pen are gathered and drawn in one go at the end
    // (a point is a segment of no length then): one colour, so the order they are drawn in leaves
    // the same pixels.
    const bool gather = !polar && !cubic && !markers && c.DrawWidth == 1;
    std::vector<platform::Canvas::Segment> segments;
    auto line = [&](double xa, double ya, double xb, double yb) {
        if (gather) segments.push_back({xa, ya, xb, yb});
        else c.Line(xa, ya, xb, yb, colour);
    };

    // 7-13, the screen point of every point of the series, in a loop of its own that draws
    // nothing: the points' divisions and logarithms overlap one another there.
    struct ScreenPoint {
        // Kept with the point because points may be dropped, so a position in the list does not
        // tell the index that the labels and the end test need.
        int n;
        double X, Y;
    };
    // A run's drawing of a long series lets the window paint (and hear Stop) once a slice of work
    // has passed, as the run's own loops do: the finest grid has 360 001 points a curve.
    const bool yielding = w.RunInProgress;
    std::vector<ScreenPoint> points;
    points.reserve(std::size_t(std::clamp<long long>((long long)last - first + 1, 0, std::max(size, 0))));
    for (int n = first; n <= last; ++n) {
        if (yielding) run::YieldIfDue();
        if (!inSeries(n)) {
            if (!fft && n >= size) break;  // past the last computed point
            continue;
        }
        // 7: the x value.
        double x;
        if (impulse) {
            // n = 0 would divide by zero and is placed at 0. With 4096 points, a wavelength box of
            // 0.5 and n = 512 the value is 1024 * 500 / 512 = 1000.
            x = n != 0 ? w.FftPoints / 4.0 * (impulseLambda * 1000) / n : 0;
        } else if (!xLog) {
            if (logSteps) {
                x = w.CalcXMin * std::pow(w.StepRatio, n - 1);
                if (x > x2) x = x2;
            } else if (g > selection::FamilyMapMobiusShift) {
                x = xMinBox + (n - n1) * w.XStep;
            } else if (fft) {
                x = (fftUsed != 0 && stepBox != 0) ? n / double(fftUsed) / stepBox : 0;
            } else if (planeAngle) {
                x = x1 + (n - n1) * w.XStep;
            } else {
                x = w.CalcXMin + (n - 1) * w.XStep;
            }
        } else if (logSteps && sweep) {
            x = w.CalcXMin * std::pow(w.StepRatio, n - 1);
        } else {
            x = w.CalcXMin + (n - n1) * stepBox;
        }
        // 8: screen x.
        double X;
        // On an axis from 1 to 100 the value 10 lands halfway. An x of 0 or less has no finite
        // logarithm, and its point is dropped at the end of this loop.
        if (xLog) X = xMin + (xMax - xMin) * std::log(x / x1) / logXSpan;
        else X = xMin + (x - x1) * (xMax - xMin) / (x2 - x1);
        // 9: the y value.
        double y;
        if (average) {
            const int a = roundIndex(n - avgWidth / 2), b = roundIndex(avgWidth / 2 + n);
            double sum = 0;
            int count = 0;
            for (int k = a; k <= b; ++k) {
                // Near the ends the window loses points, and dividing by the number left keeps the
                // mean from sinking there. At n = 10 a width of 4 takes 8 to 12.
                if (k < n1 || k > n2 || !inSeries(k)) continue;
                sum += at(k);
                ++count;
            }
            y = count ? sum / count : at(n);
        } else {
            y = at(n);
        }
        // 10: smoothing over the sun's disc.
        if (sun && w.SunHalfWidth > 0 && w.SunKernelSum != 0) {
            double sum = y;
            for (int j = 1; j <= w.SunHalfWidth && std::size_t(j) < w.SunKernel.size(); ++j) {
                int a = n + j, b = n - j;
                // Mirrors the window about the ends of the angle range: with lastAngle 181, index
                // 183 reads 179, and index 0 reads 2. The heiligenschein method is not mirrored at
                // the upper end.
                if (a > lastAngle && !heiligenschein) a = 2 * lastAngle - a;
                if (b < 1) b = 2 - b;
                sum += w.SunKernel[std::size_t(j)] * (at(a) + at(b));
            }
            y = sum / w.SunKernelSum;
        }
        // 11-13: the screen point.
        double Y;
        if (polar && ampPhase) {
            double re = 0, im = 0;
            const numerics::AmplitudeArray* a1 = nullptr;
            const numerics::AmplitudeArray* a2 = nullptr;
            if (g == selection::FamilyAngle) {
                a1 = &w.S1Amp;
                a2 = &w.S2Amp;
            }
            if (g == selection::FamilySize) {
                a1 = &w.SweepS1;
                a2 = &w.SweepS2;
            }
            // The series e7 limits the indices here, but the point itself comes from the
            // amplitudes. An index they do not cover keeps re and im at 0, which a linear scale
            // puts in the centre.
            if (a1 && n >= 0 && std::size_t(n) < a1->size() && std::size_t(n) < a2->size()) {
                const auto& p1 = (*a1)[std::size_t(n)];
                const auto& p2 = (*a2)[std::size_t(n)];
                if (w.PlotCurve == 1) {
                    re = p1[0];
                    im = p1[1];
                } else if (w.PlotCurve == 2) {
                    re = p2[0];
                    im = p2[1];
                } else {
                    re = (p1[0] + p2[0]) / 2;
                    im = (p1[1] + p2[1]) / 2;
                }
            }
            if (!yLog) {
                X = w.PolarCentreX + w.PolarRadius * re / y2;
                Y = w.PolarCentreY - w.PolarRadius * im / y2;
            } else {
                // Amplitudes are placed by decades of the intensity scale: |S| = sqrt(y) lands
                // where the intensity y would.
                double m = std::sqrt(re * re + im * im);
                if (m == 0) m = y1 / 10;
                double r = w.PolarRadius * std::log(m / std::sqrt(y1)) / logYSpan;
                r = std::clamp(r, 0.0, w.PolarRadius);
                double phi;
                if (re == 0) phi = kPi / 2 * (im > 0 ? 1 : (im < 0 ? -1 : 0));
                else phi = std::atan(im / re) + (re < 0 ? kPi : 0);
                X = w.PolarCentreX + r * std::cos(phi);
                Y = w.PolarCentreY + r * std::sin(phi);
            }
        } else if (polar) {
            double r;
            if (yLog && w.OverlayPass == 0) {
                double v = y;
                if (v == 0) v = y1 / 10;
                r = (v > 0 && y1 > 0) ? w.PolarRadius * std::log(v / y1) / logYSpan : 0;
                // Values below y1 go to the centre and values above y2 to the rim. With axis ends
                // 1 and 10000, a value of 100 lies at half the radius.
                r = std::clamp(r, 0.0, w.PolarRadius);
            } else {
                r = w.PolarRadius * y / y2;
            }
            double theta;
            const double span = double(n2 - n1);
            const double frac = span != 0 ? (n - n1) / span : 0;
            // Spaced by index alone over half a circle, which fits the 0 to 180 degrees that
            // mnuPolarPlot_Click insists on for angle graphs.
            if (planeWave) theta = 180 * frac;
            else theta = x1 + (x2 - x1) * frac;
            X = w.PolarCentreX + r * std::cos(theta * kPi / 180);
            Y = w.PolarCentreY + r * std::sin(theta * kPi / 180);
        } else if (yLog && w.OverlayPass == 0) {
            double v = y;
            // Zero and negative values have no logarithm. They take a thousandth of y1, three
            // decades below the axis, so the line runs off the bottom and is clipped there.
            if (v < 1e-300) v = y1 / 1000;
            Y = yMax + (yMin - yMax) * std::log(v / y1) / logYSpan;
        } else {
            Y = yMax + (y - y1) * (yMin - yMax) / (y2 - y1);
        }
        // On the straight path a dropped point leaves no gap: the next one is joined to the last
        // that was kept.
        if (!std::isfinite(X) || !std::isfinite(Y)) continue;
        points.push_back({n, X, Y});
    }
    if (gather) segments.reserve(points.size() + 16);

    for (const ScreenPoint& point : points) {
        if (yielding) run::YieldIfDue();
        const int n = point.n;
        const double X = point.X, Y = point.Y;
        // 14-17: the cubic path.
        if (cubic) {
            if (winCount < 4) {
                win[winCount++] = Pt{X, Y};
            } else {
                win[0] = win[1];
                win[1] = win[2];
                win[2] = win[3];
                win[3] = Pt{X, Y};
            }
            if (winCount == 4) {
                if (!cubicStarted) {
                    // The first full window also draws the stretch before its second point, which
                    // no later window reaches; the last index adds the one after win[2]. Fewer
                    // than four points draw nothing.
                    cubicStarted = true;
                    cubicStretch(-1, 0);
                }
                cubicStretch(0, 1);
                if (n == last) cubicStretch(1, 2.01);
            }
            continue;
        }

        // 18-23: the straight path.
        Pt start = havePrev ? prev : Pt{X, Y};
        Pt end{X, Y};
        const Pt p0 = start;  // unclipped ends
        // The unclipped end is kept as the next start, so clipping one segment does not bend the
        // next.
        prev = end;
        havePrev = true;
        if (!polar) {
            if (p0.y != end.y) {
                const Pt e0 = end;
                // Where the line crosses the edge, by proportion: from (0, 50) to (10, 150) with
                // yMax at 100 the end becomes (5, 100). Both ends are worked out from the
                // unclipped pair, and a level line skips this to avoid dividing by 0.
                if (p0.y < yMin) start = Pt{p0.x + (e0.x - p0.x) * (yMin - p0.y) / (e0.y - p0.y), yMin};
                if (e0.y < yMin) end = Pt{p0.x + (e0.x - p0.x) * (yMin - p0.y) / (e0.y - p0.y), yMin};
                if (p0.y > yMax) start = Pt{p0.x + (e0.x - p0.x) * (yMax - p0.y) / (e0.y - p0.y), yMax};
                if (e0.y > yMax) end = Pt{p0.x + (e0.x - p0.x) * (yMax - p0.y) / (e0.y - p0.y), yMax};
            }
            const bool inside = start.y >= yMin && start.y <= yMax && end.y >= yMin && end.y <= yMax &&
                                start.x >= xMin && end.x <= xMax;
            if (!inside) continue;
            if (markers) {
                if (w.PlotCurve == 1) {
                    c.Circle(start.x, start.y, 70, colour);
                } else if (w.PlotCurve == 2) {
                    c.Line(start.x - 70, start.y - 70, start.x + 70, start.y + 70, colour);
                    c.Line(start.x + 70, start.y - 70, start.x - 70, start.y + 70, colour);
                }
            } else if (std::fabs(start.y - end.y) <= 0.6 * H || w.OverlayPass != 1) {
                if (start.x == end.x && start.y == end.y &&
                    !(gather && std::isfinite(start.x) && std::isfinite(start.y)))
                    c.PSet(start.x, start.y, colour);
                else line(start.x, start.y, end.x, end.y);
            } else {
                const double xp = start.x, yp = start.y, xe = end.x, ye = end.y;
                if (std::fabs(yp) < 1.9 * std::fabs(yMin) && std::fabs(ye) > 0.8 * std::fabs(yMax)) {
                    // Treats the far end as one panel height higher and finds where that line
                    // meets the top edge. With yMin 1000, H 1000, yp 1100 and ye 1900 the share is
                    // 100 / 200, halfway; the rest enters from the bottom edge.
                    const double xb = xp + (yp - yMin) * (xe - xp) / (yp - ye + H);
                    line(xp, yp, xb, yMin);
                    line(xb, yMax, xe, ye);
                }
                if (std::fabs(ye) < 1.9 * std::fabs(yMin) && std::fabs(yp) > 0.8 * std::fabs(yMax)) {
                    const double xb = xp + (yMax - yp) * (xe - xp) / (ye + H - yp);
                    line(xp, yp, xb, yMax);
                    line(xb, yMin, xe, ye);
                }
            }
            continue;
        }
        // Polar: every segment unclipped, width 2.
        c.DrawWidth = 2;
        c.Line(start.x, start.y, end.x, end.y, colour);
        c.DrawWidth = 1;
        if (ampPhase && g == selection::FamilyAngle) {
            const double angle = planeWave ? (n - 1) * w.XStep : (n - 1) * w.XStep + w.CalcXMin;
            if (n == first) {
                c.Circle(end.x, end.y, 20, colour);
                c.ForeColor = colour;
                c.CurrentX = end.x - 100;
                c.CurrentY = end.y + 100;
                c.Print(platform::Str(angle));
            }
            if ((n - 1) % 10 == 0) {
                const bool hundred = (n - 1) % 100 == 0;
                if (start.y != end.y) {
                    // Slope of the perpendicular to the curve, for a tick across it. dx is chosen
                    // so that the tick reaches h to each side; a level segment has no such slope
                    // and gets an upright tick instead.
                    const double s = (end.x - start.x) / (start.y - end.y);
                    const double cc = end.y - s * end.x;
                    const double h = hundred ? 90 : 50;
                    const double dx = std::sqrt(h * h / (s * s + 1));
                    c.Line(end.x + dx, cc + s * (end.x + dx), end.x - dx, cc + s * (end.x - dx), colour);
                } else {
                    c.Line(end.x, end.y - 50, end.x, end.y + 50, colour);
                    if (hundred) c.Line(end.x, end.y - 100, end.x, end.y + 100, colour);
                }
            }
            if ((n - 1) % 100 == 0) {
                const QString t = platform::Str(angle);
                c.ForeColor = colour;
                c.CurrentX = end.x - 50.0 * t.size();
                c.CurrentY = end.y + 100;
                c.Print(t);
            }
        } else if (!ampPhase && planeWave) {
            // Mirrors the segment about the horizontal through the centre, so that 0 to 180
            // degrees fill the whole circle.
            c.Line(start.x, 2 * w.PolarCentreY - start.y, end.x, 2 * w.PolarCentreY - end.y, colour);
        }
    }
    // One colour: the segments drawn a slice at a time leave the pixels of one call.
    constexpr std::size_t kSegmentSlice = 4096;
    // 10000 segments go out as 4096, 4096 and 1808, with a chance for the window to paint before
    // each slice during a run.
    for (std::size_t i = 0; i < segments.size(); i += kSegmentSlice) {
        if (yielding) run::YieldIfDue();
        c.Lines(std::span(segments).subspan(i, std::min(kSegmentSlice, segments.size() - i)), colour);
    }
    // 24-25: pen back to normal, edges redrawn over the curves.
    c.ForeColor = platform::vbBlack;
    c.DrawStyle = platform::vbSolid;
    c.DrawWidth = 1;
    if (!polar) {
        c.Line(xMin, yMax, xMax, yMax);
        if (g != selection::FamilyAlbedo) c.Line(xMin, yMin, xMax, yMin);
        c.Line(xMin, yMin, xMin, yMax);
        c.Line(xMax, yMin, xMax, yMax);
    }
}

}  // namespace graph
