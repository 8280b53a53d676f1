// The whole correction of a typed date, from its two files in the current
// folder to the result file, as the correction window does it, for measuring
// the peak memory on files a user or an attacker may put there
// (scripts/peak_memory.sh). Prints what the user would be told, the number
// of rows corrected, the size of the result file and the peak resident size.
//   correction_peak DATE-TEXT

#include "base_row_load.h"
#include "correction/correction_run.h"
#include "correction/result_file.h"
#include "correction/saved_files.h"

#include <QFileInfo>
#include <QTextStream>

#include <csignal>
#include <sys/resource.h>

using namespace brolvax;

namespace {

long peakKilobytes()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

}  // namespace

int main(int argc, char* argv[])
{
    std::signal(SIGXFSZ, SIG_IGN);  // as the program does
    QTextStream out(stdout);
    if (argc != 2) {
        out << "usage: correction_peak DATE-TEXT\n";
        return 2;
    }
    const QString dateText = QString::fromLocal8Bit(argv[1]);
    const auto report = [&](const QString& shown, int rows, qint64 resultBytes) {
        out << "shown: " << shown << "\nrows: " << rows << "\nresult file bytes: " << resultBytes
            << "\npeak kB: " << peakKilobytes() << "\n";
    };

    const Result<Signs> load = loadBaseRow(dateText);
    if (load.error) {
        report(load.error->message(), 0, 0);
        return 0;
    }
    const Result<SavedRows> reading = readRowTexts(dateText);
    if (reading.error) {
        report(reading.error->message(), 0, 0);
        return 0;
    }
    const std::vector<QString>& rowTexts = reading.content.rowTexts;
    Signs result;
    for (int i = 0; i < kMatchCount; ++i)
        result[i] = QStringLiteral("1");
    const CorrectionOutcome outcome = correctRows(rowTexts, load.content, result);
    const ResultListing listing {load.content, rowTexts, outcome.counts, result, outcome.unfinished};
    const ResultFileOutcome resultFile = writeResultFile(listing, systemToday);
    report(resultFile.message, outcome.rowCount,
        resultFile.written.error ? 0 : QFileInfo(resultFile.fileName).size());
    return 0;
}
