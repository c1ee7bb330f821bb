#pragma once
// The session's replication switch: what is written while it is on travels
// to the other plants.
#include <functional>

namespace vorta {

void HabilitaReplicacao();
void DesabilitaReplicacao();
// Runs Escrita and then puts the switch back as it found it, also when
// Escrita fails: a write that switches it on and stops halfway would
// otherwise leave every later write of the session replicated.
void ComReplicacaoComoEstava(const std::function<void()>& Escrita);

}  // namespace vorta
