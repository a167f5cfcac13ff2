#pragma once
// Size-distribution files (".dis"): the whole file is parsed into a table, which the window takes
// only when the file is valid from its first line to its last row.
#include <QByteArray>
#include <QString>

#include <vector>

namespace sizes {

enum DistFileLayout : int { LayoutNonUniform = 0, LayoutUniform = 1, LayoutDiscrete = 2 };

struct DistFileOptions {
    bool normalised = true;  // "Normalised results": the weights are scaled to add up to 1
    bool binWidths = true;   // "Normalise for non-uniform bin widths": weight / bin width
};

struct DistFileTable {
    bool ok = false;
    QString reason;  // why the file was refused (ok false)
    int rows = 0;
    int mode = LayoutNonUniform;
    // Rows 1..rows (index 0 unused), radii in micrometres. Non uniform: the bin and its centre;
    // Uniform: the radius in rMin; Discrete: the radius in rMin and rMid, the bin is the radius.
    std::vector<float> rMin, rMax, rMid, weight;
    float weightSum = 0, weightMax = 0;
    double radiusMin = 0, radiusMax = 0;
};

// Every row is checked before anything is returned as valid: a known version, "radius" or
// "diameter" in a version-301 file, a known unit and layout, 1 <= N <= 100000 (2 for Uniform),
// every row present and numeric, bins of positive width, a positive weight sum for normalised
// results, and a Uniform first radius of at least half the step.
DistFileTable ParseSizeDist(const QByteArray& bytes, const DistFileOptions& options);

}  // namespace sizes
