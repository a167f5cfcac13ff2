// The "Vol:" graphs as a results file sets them, after a Mie angle graph: "New plot" computes the
// line of scatterers from that run's curves and saves the volume report under the chosen name.
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include "fixture.h"
#include "selection/GraphFamily.h"
#include "selection/Selection.h"

namespace e2e {
namespace {

class LineOfScatterers : public Session {
protected:
    void setGraph(const QString& text)
    {
        w->LoadingFile = 1;
        w->cboGraph->addItem(text);
        w->cboGraph->setCurrentIndex(w->cboGraph->count() - 1);
        selection::cboGraph_Click(*w);
        w->LoadingFile = 0;
    }
};

TEST_F(LineOfScatterers, FollowsAMieAngleGraph)
{
    start();
    type(w->txtXmin, "0");
    type(w->txtXmax, "180");
    w->cboStep->setCurrentText("0.1");
    w->cmdNewPlot->click();
    ASSERT_TRUE(w->RunCompleted);
    ASSERT_TRUE(dialogs->messages().empty());
    for (auto* c : {&w->Curve4, &w->Curve5, &w->Curve6}) *c = w->Curve3;  // intensities on the run's grid

    setGraph("Vol: Int v. xPart");
    ASSERT_EQ(w->GraphType, selection::FamilyVolPosition);
    QTemporaryDir dir;
    const QString report = dir.filePath("vol.txt");
    dialogs->fileAnswers.push_back(report);
    w->cmdNewPlot->click();
    EXPECT_TRUE(dialogs->messages().empty());
    ASSERT_EQ(dialogs->count(platform::ScriptedDialogs::Kind::SaveFile), 1);
    EXPECT_EQ(dialogs->calls.back().title, "Select a file name for saving batch data");
    QFile f(report);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = f.readAll().split('\n');
    EXPECT_EQ(lines.front(), "Orvalis Volume\r");
    EXPECT_EQ(lines.size(), 1 + 1 + 2000 + 1);  // title, heading, elements 1 to 2000, the empty end
    EXPECT_EQ(w->VolumeCount, 2001);
    EXPECT_GT(w->Curve3[1000], 0);
    EXPECT_EQ(w->Curve3[2000], 0);
}

}  // namespace
}  // namespace e2e
