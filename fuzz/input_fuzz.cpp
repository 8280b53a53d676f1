// Any text at all, read as a player's kronor and as a paste of 39 numbers.
// Neither may crash or hang, and each answer must keep the promises its
// callers build on: kronor read back as they are written, and a paste that
// gives numbers or a message, never both or neither.

#include "core/kronor_text.h"
#include "core/pasted_numbers.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

using namespace brolvax;

namespace {

void check(bool holds)
{
    if (!holds)
        std::abort();
}

void readKronor(const QString& text)
{
    const std::optional<long long> ore = kronorInOre(text);
    if (!ore)
        return;
    check(*ore >= 0);
    // What the program writes of an amount reads back as the same amount.
    check(kronorInOre(kronorText(*ore)) == ore);
}

// A paste read as per cent and as odds: either a message or 39 numbers.
void readPaste(const QString& text)
{
    for (const PastedKind kind : {PastedKind::PerCent, PastedKind::Odds}) {
        const auto pasted = pastedMatchNumbers(text, kind);
        if (const QString* message = std::get_if<QString>(&pasted)) {
            check(!message->isEmpty());
            continue;
        }
        check(text.size() <= kMostPastedLength);
        for (const double number : std::get<PastedNumbers>(pasted))
            check(number >= 0 && std::isfinite(number));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    const QString text
        = QString::fromUtf8(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(size));
    readKronor(text);
    readPaste(text);
    return 0;
}
