#pragma once
// The rules of closing and reopening an incoming note that both detail
// screens (the unified one and the earlier one) follow: what forbids the
// action, and the statements that mark the returns, the receptions and the
// payables' observations. None of them opens or commits a transaction: they
// join the caller's, so that a refused or failed action leaves nothing.
#include <string>

#include "platform/core/Variant.h"

namespace vorta {

class TDataSet;
class TDatabase;

// The conference's physical reception of the note (:P_SEQUENCIAL_NOTA_ENTRADA)
// and its composite items' components (:P_SEQUENCIAL_NOTA).
extern const char* const kSqlRecepcaoFisicaNotaEntrada;
extern const char* const kSqlRecepcaoFisicaDetNotaEntrada;

// The note record (in edit) back open: situation "A", its divergence
// settlement cleared.
void ReabreSituacaoNotaEntrada(TDataSet& Nota);
// A finished counting inventory dated after the note forbids "Fechar" or
// "Reabrir" it: true after the error naming the inventory. With
// SoContagemProduto only the inventories of a count by product
// (VORTA_PCP.OPERACAO_INVENTARIO) count, as the earlier screen has it.
bool InventarioBloqueiaNotaEntrada(const Variant& SequencialNota, const std::string& Acao,
                                   bool SoContagemProduto = false);
// A closed ICMS/IPI or PIS/COFINS assessment of the note's period forbids
// reopening it: true after the error naming which.
bool ApuracaoFechadaBloqueiaReabertura(const Variant& SequencialNota);
// Refuses reopening a note of origin `Origem` whose payables already went
// through financial approval, by the company's financial parameters.
void VerificaAprovacaoReaberturaNotaEntrada(const Variant& SequencialNota,
                                            const std::string& Origem, bool AprovaNoFechamento,
                                            bool AprovacaoCriador);
// The NF-e situation of the outgoing return note tied to the note; false
// when there is none.
bool SituacaoDevolucaoVinculada(const Variant& SequencialNota, std::string& Situacao);
// A return of the note's occurrence report whose weight loss no physical
// reception counts, with a difference to adjust (above a limit set).
bool QuebraPesoSemRecepcao(const Variant& SequencialNota, double LimiteQuebraPeso);
// The return lots of the note's occurrence reports stamped as processed
// (closing) or back to pending (reopening).
void MarcaLotesDevolucaoNotaEntrada(const Variant& SequencialNota, bool Fechando);
// What reopening undoes: the observations of the note's payables and the
// end of its product reception.
void DesfazFechamentoNotaEntrada(const Variant& SequencialNota, const Variant& Numero,
                                 const Variant& Serie);
// The database's validation of the note: its divergence rows.
void ValidaDivergenciasNotaEntrada(const Variant& SequencialNota);
// The database's validation of the note (its divergence rows) and the
// observations of its payables built from its items.
void ValidaNotaEntrada(const Variant& SequencialNota);

// Whether the note's composite items entered as their components (what the
// reclassification webhook reports).
bool NotaPossuiItemCompostoEntrada(const Variant& SequencialNota);
// Posts the note's reclassification ('I' closed, 'D' reopened); any failure
// or refusal of the service is raised as "Erro ao comunicar com o WebHooks "
// and its message. With Transacao the post is a step of the save open on
// that database (opened by NaTransacaoComLogWebhook, Webhooks.API.Conn.h);
// without it, it is made with no transaction open.
void PostaReclassificacaoNotaEntrada(double SequencialNota, const std::string& Operacao,
                                     TDatabase* Transacao = nullptr);

// Whether :USUARIO is one of the company's purchasing users who may settle
// divergences (:CODIGO_EMPRESA).
extern const char* const kSqlPermissaoBaixarDivergencias;
// How the company settles a note's divergences: 0 on the note itself,
// otherwise through the approval workflow.
double FormaBaixarDivergenciasNotaEntrada(const Variant& Empresa);
// Where the company asks for it, a listed purchasing user confirms the
// settlement with their own login; refused otherwise.
void ConfirmaUsuarioBaixaDivergencias(const Variant& Empresa);
// The clerk's justification of the settlement; empty when cancelled.
std::string JustificativaBaixaDivergencias();

}  // namespace vorta
