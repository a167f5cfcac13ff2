// The text report of a map labels each cell with the column value and the row value the cell
// was computed at: the scan of a Lee diagram, the second variable of a map over the angles, the
// index and size of an efficiency map, the sun's elevation and azimuth of the shift map. The
// expected values are worked out here from the boxes typed, not taken from the run.
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "../e2e/fixture.h"
#include "export/Export.h"
#include "files/Files.h"

namespace e2e {
namespace {

struct LabelCase {
    const char* graph;
    const char* from;  // the scanned boxes: radius boxes for Lee diagrams, second range otherwise
    const char* to;
    const char* steps;
    const char* xmin;
    const char* xmax;
    const char* xstep;
    std::vector<double> columns;  // every column value, in order
    // Rows: an angle grid (the step, and the range it must cover) or a size ratio from the top.
    bool angleRows;
    double firstRow, lastRow;
};

class MapLabels : public Session {
protected:
    QTemporaryDir dir;

    void setUp(const LabelCase& c)
    {
        const QString g = QString::fromUtf8(c.graph);
        if (w->cboGraph->findText(g) < 0) specialMode();
        choose(w->cboGraph, g);
        if (g.startsWith("Lee")) {
            type(w->txtRadius, c.from);
            type(w->txtRmax, c.to);
            type(w->txtRstep, c.steps);
            choose(w->cboWave, "3");
        } else {
            type(w->txtF9_min, c.from);
            type(w->txtF9_max, c.to);
            type(w->txtF9_step, c.steps);
        }
        type(w->txtXmin, c.xmin);
        type(w->txtXmax, c.xmax);
        if (w->cboStep->isEditable()) w->cboStep->setEditText(c.xstep);
        else {
            if (w->cboStep->findText(c.xstep) < 0) w->cboStep->addItem(c.xstep);
            w->cboStep->setCurrentIndex(w->cboStep->findText(c.xstep));
        }
    }
    // The cells of the report: column value, row value, first panel.
    std::vector<std::vector<double>> cells()
    {
        w->SelectedFileName = dir.filePath("map.txt");
        exporter::Save_Text(*w);
        QFile f(w->SelectedFileName);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromLatin1(f.readAll()).split("\r\n");
        std::vector<std::vector<double>> out;
        const qsizetype blank = lines.indexOf(QString());
        for (qsizetype i = blank + 2; i < lines.size(); ++i) {
            if (lines[i].isEmpty()) continue;
            std::vector<double> v;
            for (const QString& s : lines[i].split('\t')) v.push_back(std::strtod(s.toLatin1().constData(), nullptr));
            out.push_back(v);
        }
        return out;
    }
    QStringList parameterLines()
    {
        QFile f(w->SelectedFileName);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        QStringList lines = QString::fromLatin1(f.readAll()).split("\r\n");
        return lines.mid(0, lines.indexOf(QString()));
    }
};

// Within the rounding of the boxes' values (a Lee diagram keeps its scan in single precision).
bool near(double a, double b, double tol = 1e-9) { return std::fabs(a - b) <= tol * std::max(1.0, std::fabs(b)); }

TEST_F(MapLabels, EachMapFamilyLabelsItsCellsWithTheValuesTheyWereComputedAt)
{
    const double r2 = 10 * std::sqrt(2.0);
    const LabelCase cases[] = {
        // Lee diagrams: radii in a constant ratio, indices in even steps; rows over the angles.
        {"Lee diagram: radius", "10", "20", "2", "130", "150", "0.5", {10, r2, 20}, true, 130, 150},
        {"Lee diagram: refractive index", "1.3", "1.4", "2", "130", "150", "0.5", {1.3, 1.35, 1.4}, true, 130, 150},
        // Angle maps: the second variable in even steps; rows over the angles.
        {"Map: angle v. radius", "10", "40", "3", "130", "150", "0.5", {10, 20, 30, 40}, true, 130, 150},
        {"Map: angle v. RI of sphere", "1.3", "1.4", "2", "130", "150", "0.5", {1.3, 1.35, 1.4}, true, 130, 150},
        {"Map: angle v. wavelength", "400", "700", "3", "130", "150", "0.5", {400, 500, 600, 700}, true, 130, 150},
        // Efficiency maps: the index in even steps; x from the top down in a constant ratio.
        {"Map: Q v. RI & size x", "1.1", "1.5", "4", "1", "100", "10", {1.1, 1.2, 1.3, 1.4, 1.5}, false, 100, 1},
        {"Map: Q v. radius & wavelength", "350", "450", "4", "0.1", "1", "5", {350, 375, 400, 425, 450}, false, 1, 0.1},
    };
    for (const LabelCase& c : cases) {
        SCOPED_TRACE(c.graph);
        w.reset();
        SetUp();
        start();
        setUp(c);
        w->SetupState = 1;
        w->cmdNewPlot->click();
        ASSERT_EQ(w->SetupState, 0) << "the run did not complete";
        const auto rows = cells();
        ASSERT_FALSE(rows.empty());
        // The cells come column by column; each column's rows in the same order.
        std::vector<double> columns, rowValues;
        for (const auto& r : rows) {
            ASSERT_GE(r.size(), 3u);
            if (columns.empty() || columns.back() != r[0]) columns.push_back(r[0]);
            if (columns.size() == 1) rowValues.push_back(r[1]);
        }
        ASSERT_EQ(columns.size(), c.columns.size());
        for (std::size_t i = 0; i < columns.size(); ++i)
            EXPECT_TRUE(near(columns[i], c.columns[i], 1e-7)) << columns[i];
        ASSERT_EQ(rows.size(), columns.size() * rowValues.size());
        if (c.angleRows) {
            // Whole steps of the angle grid, rising, covering the x range (with the sun's margin).
            const double step = std::atof(c.xstep);
            for (std::size_t i = 1; i < rowValues.size(); ++i) EXPECT_TRUE(near(rowValues[i] - rowValues[i - 1], step));
            EXPECT_NEAR(std::remainder(rowValues.front(), step), 0, 1e-9);
            EXPECT_LE(rowValues.front(), c.firstRow);
            EXPECT_GE(rowValues.front(), c.firstRow - 0.25 - 1e-9);
            EXPECT_GE(rowValues.back(), c.lastRow);
            EXPECT_LE(rowValues.back(), c.lastRow + 0.25 + 1e-9);
        } else {
            // xstep steps from the maximum down to the minimum in one ratio.
            const int n = std::atoi(c.xstep);
            ASSERT_EQ(rowValues.size(), std::size_t(n + 1));
            const double q = std::pow(c.firstRow / c.lastRow, 1.0 / n);
            for (int k = 0; k <= n; ++k) EXPECT_TRUE(near(rowValues[std::size_t(k)], c.firstRow / std::pow(q, k)));
        }
        // The sphere line names its material once.
        for (const QString& l : parameterLines()) EXPECT_FALSE(l.startsWith("Sphere: Sphere:")) << l.toStdString();
        // The same map read from its results file in a fresh window is labelled the same.
        w->SelectedFileName = dir.filePath("map.orv");
        ASSERT_TRUE(files::Save_Data(*w));
        w.reset();
        SetUp();
        start();
        if (w->cboGraph->findText(c.graph) < 0) specialMode();
        ASSERT_TRUE(files::ReadResultsFrom(*w, dir.filePath("map.orv")));
        const auto again = cells();
        ASSERT_EQ(again.size(), rows.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            EXPECT_TRUE(near(again[i][0], rows[i][0], 1e-12)) << i;
            EXPECT_TRUE(near(again[i][1], rows[i][1], 1e-12)) << i;
        }
    }
}

// The shift map: one cell per elevation and azimuth, each the value the grid holds there.
TEST_F(MapLabels, ShiftMapCellsNameElevationAndAzimuth)
{
    start();
    specialMode();
    choose(w->cboGraph, "Map: Mobius shift v. h & az");
    type(w->txtF9_min, "10");
    type(w->txtF9_max, "30");
    type(w->txtF9_step, "10");
    type(w->txtXmin, "0");
    type(w->txtXmax, "180");
    if (w->cboStep->isEditable()) w->cboStep->setEditText("90");
    w->SetupState = 1;
    w->cmdNewPlot->click();
    ASSERT_EQ(w->SetupState, 0);
    const auto rows = cells();
    ASSERT_EQ(rows.size(), 9u);
    for (int a = 0; a < 3; ++a)
        for (int b = 0; b < 3; ++b) {
            const auto& r = rows[std::size_t(3 * a + b)];
            EXPECT_DOUBLE_EQ(r[0], 10 + 10 * a);
            EXPECT_DOUBLE_EQ(r[1], 90 * b);
            EXPECT_NEAR(r[2], w->MobiusMap(a, b), 1e-13 * std::fabs(w->MobiusMap(a, b)));
        }
}

}  // namespace
}  // namespace e2e
