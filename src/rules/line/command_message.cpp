/*
 * Checks the bytes one instance sends another before handing them on as a line, and packs the
 * reply's exit status and problem bits into one long that the sender unpacks again. Both
 * directions share the same masks and shift.
 */
#include "rules/line/command_message.h"

#include "base/protocol.h"
#include "rules/line/name_list.h"

namespace velumbra {

namespace {

constexpr unsigned kStatusBits = 0xFF;
constexpr unsigned kProblemShift = 8;
constexpr unsigned kProblemBits = 0xFF;

}  // namespace

bool IsAscii(Text text) {
    for (std::size_t i = 0; i < text.size; ++i)
        if ((static_cast<unsigned char>(text.data[i]) & 0x80) != 0) return false;
    return true;
}

bool ReadSentLine(const SentData& sent, Text& line) {
    if ((sent.tag != kCommandTag && sent.tag != kAsciiCommandTag) || sent.bytes == nullptr ||
        sent.size == 0 || sent.size > kLongestCommandLine)
        return false;
    // Stops short of the last byte, which is checked by itself below; a size of zero was refused
    // above, so that index holds.
    for (std::size_t i = 0; i + 1 < sent.size; ++i)
        if (sent.bytes[i] == '\0') return false;
    if (sent.bytes[sent.size - 1] != '\0') return false;
    const Text read{sent.bytes, sent.size - 1};
    if (sent.tag == kAsciiCommandTag && !IsAscii(read)) return false;
    // The line points into the sent bytes and is good only as long as they are.
    line = read;
    return true;
}

long CommandAnswer(int status, unsigned problems) {
    // Status 1 with problems 0x14 (the pin and darker keys) sets 0x1401 beside the tag.
    return kCommandAnswered | static_cast<long>(static_cast<unsigned>(status) & kStatusBits) |
           static_cast<long>((problems & kProblemBits) << kProblemShift);
}

bool ReadCommandAnswer(long answer, int& status, unsigned& problems) {
    if ((answer & kCommandAnswerTagMask) != kCommandAnswered) return false;
    status = static_cast<int>(static_cast<unsigned long>(answer) & kStatusBits);
    problems =
        static_cast<unsigned>(static_cast<unsigned long>(answer) >> kProblemShift) & kProblemBits;
    return true;
}

}  // namespace velumbra
