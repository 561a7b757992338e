// Cloud reply envelope: any body a server might send, with any HTTP status.
// Input: two bytes of HTTP status (big-endian), then the body.

#include "FuzzCheck.h"

#include "Modules/Account/Model/JSONResponse.h"
#include "Modules/Account/Model/User.h"

#include <cstdint>

using namespace korvane;

// Judges the same body under three accepted ranges: the default one, none at all, and 200 alone.
// Only the exceptions named in the catch clauses are expected; another type leaves the function
// and ends the run.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    // Bytes 0x01 and 0xF4 give 256 + 244 = 500. The value runs from 0 to 65535, so statuses no
    // real server sends are tried too.
    const int status = (int(data[0]) << 8) | int(data[1]);
    const QByteArray body(reinterpret_cast<const char*>(data + 2), qsizetype(size - 2));

    for (const std::optional<CodeRange>& range :
         {std::optional<CodeRange>(kDefaultCodeRange), std::optional<CodeRange>(),
          std::optional(CodeRange::only(200))}) {
        try {
            const JSONResponse reply = judgeResponse<JSONResponse>(status, body, range);
            FUZZ_CHECK(!range || range->contains(reply.code));
            FUZZ_CHECK(!reply.data || (!reply.data->isNull() && !reply.data->isUndefined()));

            const std::optional<QString> token = accessTokenFrom(reply);
            FUZZ_CHECK(token.has_value() == reply.data.has_value());
            if (token && isHeaderSafeToken(*token))
                FUZZ_CHECK(!token->contains(QLatin1Char('\r')) && !token->contains(QLatin1Char('\n')));

            try {
                const User user = decode<User>(reply, QStringLiteral("user"));
                FUZZ_CHECK(reply.data->toObject().value(QStringLiteral("user")).isObject());
                (void)user;
            } catch (const ResponseError& e) {
                // A missing reply data and a badly shaped member are told apart: noData is allowed
                // only when data is really absent.
                FUZZ_CHECK(e.kind() == ResponseError::Kind::noData && !reply.data);
            } catch (const am::DecodingError& e) {
                FUZZ_CHECK(!e.description().isEmpty());
            }
            try {
                const QList<User> users = decodeArray<User>(reply, QStringLiteral("user"));
                // Reached only if decodeArray() did not throw. A member that is no array counts as
                // zero elements, and the list may be shorter than the array but not longer.
                const QJsonValue list = reply.data->toObject().value(QStringLiteral("user"));
                FUZZ_CHECK(users.size() <= (list.isArray() ? list.toArray().size() : 0));
                decodeArray<User>(reply);
            } catch (const ResponseError& e) {
                FUZZ_CHECK(e.kind() == ResponseError::Kind::noData && !reply.data);
            }
        } catch (const ResponseError& e) {
            FUZZ_CHECK(e.kind() == ResponseError::Kind::invalidResponse);
            FUZZ_CHECK(!e.description().isEmpty());
            // Here the code differs from the HTTP status, so it must be one the range refuses, or
            // -1.
            if (range && e.undecodedMember().isEmpty() && e.code() != status)
                FUZZ_CHECK(!range->contains(e.code()) || e.code() == -1);
        }
    }
    return 0;
}
