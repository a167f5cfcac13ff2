// The pulse table of a text report ("Save all?" in the pulse dialog): the samples of the pulse the
// last impulse run used and its spectrum, one row per index, so the pulse can be checked or
// reused outside the program.
#include <QCheckBox>

#include "app/MainWindow.h"
#include "export/Export.h"
#include "timedomain/Dialogs.h"

namespace exporter {

void PulseTable(app::MainWindow& w, ReportText& r)
{
    if (!w.dlogImpulse || !w.dlogImpulse->chkSave->isChecked()) return;
    const timedomain::Pulse& p = w.ImpulsePulse;
    const std::size_t n = p.sampleRe.size();
    if (n < 2 || p.sampleIm.size() != n || p.spectrumRe.size() != n || p.spectrumIm.size() != n) return;
    const std::size_t quarter = (n - 1) / 4;
    r.line();
    r.line("Pulse");
    // The values at a quarter of the transform: the carrier's bin lies there at sampling factor 1.
    r.line("Index " + Num(double(quarter)) + ": " + Num(p.sampleRe[quarter]) + "\t" + Num(p.sampleIm[quarter]) + "\t" +
           Num(p.spectrumRe[quarter]) + "\t" + Num(p.spectrumIm[quarter]));
    r.field("Time step (fs)", Num(p.timeStepFs));
    r.field("Band (bins)", Num(p.ImpulseFirstIndex) + " to " + Num(p.ImpulseLastIndex));
    r.field("Band (um)", Num(p.BandMin) + " to " + Num(p.BandMax));
    std::vector<Column> cols = {{"Index", {}},           {"Time (fs)", {}},
                                {"Pulse (real)", {}},    {"Pulse (imaginary)", {}},
                                {"Spectrum (real)", {}}, {"Spectrum (imaginary)", {}}};
    const double centre = double((n - 1) / 2);
    for (std::size_t j = 0; j < n; ++j) {
        cols[0].values.push_back(double(j));
        cols[1].values.push_back((double(j) - centre) * p.timeStepFs);
        cols[2].values.push_back(p.sampleRe[j]);
        cols[3].values.push_back(p.sampleIm[j]);
        cols[4].values.push_back(p.spectrumRe[j]);
        cols[5].values.push_back(p.spectrumIm[j]);
    }
    r.table(cols);
}

}  // namespace exporter
