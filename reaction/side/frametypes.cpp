/*
 * Holds the frame captions in list order, which has to match the positions HanTypeToListIndex
 * produces.
 */
#include "reaction/side/frametypes.h"

namespace kovo::side {

QString FrameTypeListText(int index)
{
    static const char* const texts[5] = {"現場打ちコンクリート枠", "吹付枠", "十字ブロック", "平板ブロック", "連続板"};
    return index >= 0 && index < 5 ? QString::fromUtf8(texts[index]) : QString();
}

} // namespace kovo::side
