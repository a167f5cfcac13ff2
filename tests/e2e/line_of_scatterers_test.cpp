// The "Vol:" graphs as a results file sets them, after a Mie angle graph: "New plot" computes the
// line of scatterers from that run's curves and says the volume report is not available.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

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
    w->cmdNewPlot->click();
    ASSERT_EQ(dialogs->messages().size(), 1u);
    EXPECT_EQ(dialogs->messages().back().prompt, "The volume report is not available in this version.");
    EXPECT_EQ(w->VolumeCount, 2001);
    EXPECT_GT(w->Curve3[1000], 0);
    EXPECT_EQ(w->Curve3[2000], 0);
}

}  // namespace
}  // namespace e2e
