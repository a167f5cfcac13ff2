#pragma once
// The graph family codes (GraphType) and the text-to-code table of the graph list.
// Every driver, plot, file and report works with the pair (GraphType, GraphSubType); the list's
// exact text is the only other record of the choice.

#include <QString>
#include <QStringList>

namespace selection {

enum GraphFamily : int {
    FamilyAngle = 1,
    FamilyWavelength = 10,
    FamilySize = 11,
    FamilyRefractiveIndex = 12,
    FamilyConvergence = 13,
    FamilyEfficiencyVsSize = 14,
    FamilyEfficiencyVsWavelength = 15,
    FamilyAsymmetry = 16,
    FamilyAlbedo = 17,
    FamilyScatteredPower = 18,
    FamilyImpulseResponse = 19,
    FamilyLeeDiagram = 20,
    FamilyInternalField = 21,
    FamilyMapAngleVsIndex = 22,
    FamilyMapAngleVsImagIndex = 23,
    FamilyMapAngleVsSize = 24,
    FamilyMapAngleVsWavelength = 25,
    FamilyMapQVsIndexAndSize = 26,
    FamilyMapQVsImagIndexAndSize = 27,
    FamilyMapTwoParameter = 28,
    FamilyMapMobiusShift = 29,
    FamilyVolPosition = 30,
    FamilyVolCount = 31,
    FamilyVolTime = 32,
    FamilyVolRadius = 33,
};

// One known text of the graph list. keepsSubType: the text sets the family only and leaves
// the sub-type as it was (no text of the table does so now; kept for readers of the table).
struct GraphTextCode {
    const char* text;
    int family;
    int subType;
    bool keepsSubType;
};

// Every known text in the order in which they are compared: ascending (family, sub-type),
// the "Vol:" texts last.
const GraphTextCode* GraphTextTable(int& count);

// The 57 texts the start-up puts into the graph list, in list order.
QStringList StandardGraphTexts();
// The texts each completion of the expert mode's key sequence appends.
QStringList ExpertGraphTexts();
// The texts each switching-on of the special mode appends.
QStringList SpecialGraphTexts();

// Matches `text` exactly (case, blanks and punctuation included) against the table. A match
// writes the family and, unless the text keeps it, the sub-type, and returns true; no match
// leaves both unchanged and returns false.
bool MatchGraphText(const QString& text, int& graphType, int& graphSubType);

}  // namespace selection
