// SPDX-License-Identifier: LGPL-2.1-or-later
// The engine's resolver against the plain sequential form, on arbitrary tables and texts: the
// same text, the same missing and refused references, the same lookups in the same order; and
// with its map back to the text as written, the same text and a map that holds.
// Its input is a ResolverInput (sequentialresolver.h).
#include "fuzzsupport.h"
#include "sequentialresolver.h"
#include "tavthemeengine_p.h"

#include <QRegularExpression>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    FuzzSupport::silenceMessages();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const auto pattern = TavTheme::newReferencePattern();
    if (size < 1)
        return 0;
    const ResolverInput input = ResolverInput::decode(
        QByteArray::fromRawData(reinterpret_cast<const char *>(data), int(size)));
    if (!differenceFromSequential(*pattern, input).isEmpty())
        std::abort();
    return 0;
}
