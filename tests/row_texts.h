#pragma once

// Read rows in the correction window's form, made in tests from signs
// written out one text a sign.

#include "correction/correction_run.h"
#include "files/encoding.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QStringList>

#include <vector>

// The row text of a row whose signs a row file held as these texts: the
// program's own row text of their bytes.
inline QString rowTextOf(const QStringList& signs)
{
    std::vector<QByteArray> bytes;
    bytes.reserve(static_cast<std::size_t>(signs.size()));
    for (const QString& sign : signs)
        bytes.push_back(brolvax::toWindows1252(sign));
    const std::vector<QByteArrayView> views(bytes.begin(), bytes.end());
    return brolvax::rowText(views);
}
