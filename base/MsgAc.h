#pragma once
// The message bus's listener types, by the number of arguments they take: multicast
// callbacks, each an ordered list of targets (see eng::Delegate). Argument types are
// invariant: a MsgAc1<A> never hears a call made with B.
#include "engine/core/Delegate.h"

namespace Vantrel::Base_Pastelle {

using MsgAc0 = eng::Delegate<>;
template <class T> using MsgAc1 = eng::Delegate<T>;
template <class T1, class T2> using MsgAc2 = eng::Delegate<T1, T2>;
template <class T1, class T2, class T3> using MsgAc3 = eng::Delegate<T1, T2, T3>;

}  // namespace Vantrel::Base_Pastelle
