#pragma once
// What an incoming note's header ties to on the purchase side and the rules
// its return bulletins bring, the same on every incoming-note detail
// screen: the purchase commission or purchase freight closing of the
// supplier's entity the note settles, the dates a printed return keeps,
// and the financial rule (refund or offset) a return must choose.
//
// A closing entry is eligible when its kind makes no payable of its own and
// it has none yet, it comes from a commission history or was entered by
// hand (origin E), it was created since the configured start and no other
// note carries it.
#include <string>

#include "platform/core/Variant.h"

namespace vorta {

class TCustomEdit;
class TcxDBRadioGroup;
class TDataSet;

// The eligible entries of the note supplier's entity, of the purchase
// commission kind ("CG") or else the purchase freight kind ("FG"), in the
// word search: the chosen entry's id, Null on cancel. The search counts the
// configured start from its day.
Variant PesquisaFechamentoCompra(TDataSet& Nota, bool Comissao);
// What is wrong with the note's ID_CONTA_CORRENTE_ENTIDADE: empty when the
// entry is eligible and its entity's is the note's supplier. The check
// counts the configured start from its time of day. The lines of the
// not-found warning are joined by `QuebraLinha`.
std::string ConfereFechamentoCompra(TDataSet& Nota, bool Comissao, const std::string& QuebraLinha);

// A return entered (`DataEntrada` as the entry-date edit shows it) on or
// after the configured INICIO_NOVA_DEV_FINANCEIRA chooses its financial
// rule; never while the start is not configured.
bool DevolucaoFinanceira(const std::string& DataEntrada);
// The rule's radio group: "Reembolso" stores R, "Compensação" C.
void PreparaRegraFinanceira(TcxDBRadioGroup& Regra);
// Refuses closing a note that has return bulletins while the rule is asked
// for (`RegraVisivel`) and none of the group's items is chosen (read from
// the group: a choice reaches the record only when the group is left).
void VerificaRegraFinanceiraDevolucao(TDataSet& Boletins, bool RegraVisivel,
                                      const TcxDBRadioGroup& Regra);
// Entering a date edit of a bulletin category's note: a printed return
// with bulletins keeps the date they gave (read-only, after the warning
// naming `NomeData`); otherwise the date is typed. Other categories leave
// the edit as it is.
void TravaDataComBoletins(TDataSet& Nota, TDataSet& Boletins, double SolicitaBoletim,
                          TCustomEdit& Data, const std::string& NomeData);

}  // namespace vorta
