#pragma once
// A main window prepared for map drawing: graph size "Large" (panels 5000 twips apart, the first
// from x 1000; top 3400, bottom 12150), default background, a large canvas. Drawn marks are read
// back through maps::MarkRecorder.

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <vector>

#include "app/MainWindow.h"
#include "graph/Graph.h"
#include "maps/Maps.h"
#include "maps/Marks.h"
#include "platform/Canvas.h"
#include "platform/Colour.h"
#include "platform/Dialogs.h"
#include "selection/GraphFamily.h"

class MapWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        w = std::make_unique<app::MainWindow>();
        w->ScreenWidthPx = 1920;
        w->ScreenHeightPx = 1080;
        w->canvas().Resize(28800, 16200);
        w->SetupState = app::RecalcNeeded;
        graph::mnuLarge_Click(*w);
        graph::mnuDefault_Click(*w);
        w->mnuSizeSpecial->setChecked(false);
        w->mnuVLarge->setChecked(false);
    }

    platform::Canvas& c() { return w->canvas(); }
    double PW() const { return w->PanelWidth; }
    double GL() const { return w->GraphLeft; }
    double GT() const { return w->GraphTop; }
    double GB() const { return w->GraphHeight; }

    static std::vector<maps::Mark> of(const std::vector<maps::Mark>& marks, maps::Mark::Kind k)
    {
        std::vector<maps::Mark> r;
        for (const auto& m : marks)
            if (m.kind == k) r.push_back(m);
        return r;
    }
    static std::vector<maps::Mark> texts(const std::vector<maps::Mark>& marks) { return of(marks, maps::Mark::Text); }
    // The texts (trimmed) whose top lies at `top` (within a twip), left to right or top to bottom
    // as drawn.
    static std::vector<QString> textsAt(const std::vector<maps::Mark>& marks, double top)
    {
        std::vector<QString> r;
        for (const auto& m : texts(marks))
            if (std::fabs(m.y1 - top) < 1) r.push_back(m.text.trimmed());
        return r;
    }
    static bool hasText(const std::vector<maps::Mark>& marks, const QString& t)
    {
        for (const auto& m : texts(marks))
            if (m.text.trimmed() == t) return true;
        return false;
    }
    // Vertical lines hanging from y = top with the given length: their x positions.
    static std::vector<double> verticalLines(const std::vector<maps::Mark>& marks, double top, double length)
    {
        std::vector<double> r;
        for (const auto& m : of(marks, maps::Mark::Line))
            if (m.x1 == m.x2 && std::fabs(m.y1 - top) < 0.5 && std::fabs(m.y2 - m.y1 - length) < 0.5) r.push_back(m.x1);
        return r;
    }
    // Horizontal lines running left from x = from by `length`: their y positions.
    static std::vector<double> horizontalLines(const std::vector<maps::Mark>& marks, double from, double length)
    {
        std::vector<double> r;
        for (const auto& m : of(marks, maps::Mark::Line))
            if (m.y1 == m.y2 && std::fabs(m.x1 - from) < 0.5 && std::fabs(m.x1 - m.x2 - length) < 0.5)
                r.push_back(m.y1);
        return r;
    }
    // Values rounded to 1e-9 relative, as a sorted set (coinciding ticks count once).
    static std::vector<double> distinct(std::vector<double> v)
    {
        std::set<double> s;
        for (double x : v) s.insert(std::round(x * 1e6) / 1e6);
        return {s.begin(), s.end()};
    }
    static std::vector<double> range(double from, double to, double step)
    {
        std::vector<double> r;
        for (int i = 0; from + i * step <= to + 1e-9; ++i) r.push_back(std::round((from + i * step) * 1e6) / 1e6);
        return r;
    }
    static std::vector<QString> labels(std::initializer_list<const char*> l)
    {
        std::vector<QString> r;
        for (const char* s : l) r.push_back(QString::fromLatin1(s));
        return r;
    }

    platform::ScopedDialogs dialogs;
    std::unique_ptr<app::MainWindow> w;
};
