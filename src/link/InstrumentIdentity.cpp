#include "link/InstrumentIdentity.h"

const char* const InstrumentIdentity::unknownDevice = "Connected - Device Unknown";
const char* const InstrumentIdentity::vx7Name = "TAVRELIN VX 7";

namespace
{
constexpr int kFamilyLowByte = 6;
constexpr int kFamilyHighByte = 7;
constexpr int kMemberLowByte = 8;
constexpr int kMemberHighByte = 9;
constexpr int kShortestReply = 7;
constexpr int kBrandFamilyHigh = 0x40;
constexpr int kAnyMember = -1;

// Step A: by member high, only when family high is 40.
struct MemberHighName
{
    int memberHigh;
    const char* name;
};
constexpr MemberHighName kStepA[] = {
    { 0x0a, "TAVRELIN MR2LE" }, { 0x0b, "TAVRELIN VX3" },    { 0x0f, "TAVRELIN MR2K" },
    { 0x10, "TAVRELIN VX4" },   { 0x13, "TAVRELIN PELLAM" }, { 0x40, "TAVRELIN MR2" },
};

// Step B: by family low and member low; the first matching row counts, kAnyMember matches every
// member. A family low without rows leaves the name of step A (or the previous one).
struct FamilyMemberName
{
    int familyLow, memberLow;
    const char* name;
    bool isTarget;
};
const FamilyMemberName kStepB[] = {
    { 0x41, 0x01, "TAVRELIN VANTOR", false },
    { 0x41, 0x03, "MR3 SE", false },
    { 0x41, kAnyMember, InstrumentIdentity::unknownDevice, false },
    { 0x42, 0x01, "TAVRELIN VANTOR SE", false },
    { 0x42, kAnyMember, InstrumentIdentity::unknownDevice, false },
    { 0x44, 0x03, "TAVRELIN VX5", false },
    { 0x44, kAnyMember, InstrumentIdentity::unknownDevice, false },
    { 0x46, 0x01, "TAVRELIN MR3", false },
    { 0x46, 0x02, "TAVRELIN Z4400", false },
    { 0x46, 0x03, "TAVRELIN MR3 SE", false },
    { 0x46, 0x07, "TAVRELIN Z4066/61", false },
    { 0x46, 0x08, InstrumentIdentity::vx7Name, true },
    { 0x46, kAnyMember, InstrumentIdentity::unknownDevice, false },
};
} // namespace

InstrumentIdentity::Result InstrumentIdentity::read (const juce::uint8* message, int length)
{
    Result result;
    if (message == nullptr || length < kShortestReply)
        return result;

    // A 7-byte reply holds family low only, 8 bytes family low and high, 9 bytes member low too.
    auto byteAt = [&] (int index) { return index < length - 1 ? (int) message[index] : 0; };
    const int familyLow = byteAt (kFamilyLowByte);
    const int familyHigh = length >= 8 ? byteAt (kFamilyHighByte) : 0;
    const int memberLow = length >= 9 ? byteAt (kMemberLowByte) : 0;
    const int memberHigh = length >= 10 ? byteAt (kMemberHighByte) : 0;

    if (length > kShortestReply && familyHigh == kBrandFamilyHigh)
    {
        result.nameSet = true;
        result.name = unknownDevice;
        for (const auto& row : kStepA)
            if (row.memberHigh == memberHigh)
                result.name = row.name;
    }

    for (const auto& row : kStepB)
        if (row.familyLow == familyLow && (row.memberLow == kAnyMember || row.memberLow == memberLow))
        {
            result.nameSet = true;
            result.name = row.name;
            result.isTarget = row.isTarget;
            break;
        }
    return result;
}
