#pragma once
// The rules of an incoming note's header record (one row of
// VORTA_MAT.NOTA_ENTRADA edited in a list's cached query), shared by every
// list that owns such a record: what a post checks and completes, in order,
// what follows a post, the refusal to delete, and the walk up a chain of
// complementary notes.
//
// The checks read the state of the screens around the record (the detail
// screen's SEFAZ answer, its close button, the list's company filter...).
// Each list hands that state over in a TContextoCabecalhoNota, so the rules
// never name a screen. A refusal is a message and a silent abort, which
// rolls the caller's save back with the values the rules already changed
// kept in the record.
#include <functional>
#include <set>
#include <string>

#include "platform/core/Variant.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"

namespace vorta {

// One note of a complement chain.
struct TRetornoNFOrigem {
  double codigo_empresa = 0;
  double sequencial_nota_entrada = 0;
  double cod_cli_for = 0;
  int devolucao = 0;
  double Nota_Entrada = 0;
  std::string Serie;
  double Nota_Complemento = 0;
  std::string Serie_Complemento;
};

// What the header checks read of the screens. A missing control or query
// leaves its check out (a record posted with no detail screen).
struct TContextoCabecalhoNota {
  // ---- the detail screen ----
  bool exibindo = false;  // the detail screen is on the screen
  bool fechada = false;   // its close button offers reopening ("&Reabrir Nota")
  std::string erroChaveSefaz = "N";
  int nfeProdutorRural = 0;
  // The issuer's code edit, the field it edits and its label's caption
  // ("Fornecedor" or "Cliente"); without the field the issuer is not
  // demanded.
  TWinControl* edtEmitente = nullptr;
  std::string campoEmitente;
  std::string rotuloEmitente;
  TWinControl* edtModelo = nullptr;
  TWinControl* edtChave = nullptr;
  TWinControl* edtSerie = nullptr;
  // Brings forward the page of a refused field before it is focused.
  std::function<void()> mostraAbaModelo;
  std::function<void()> mostraAbaChave;
  bool validarEmissaoCompra = false;
  int planoContasUnificado = 0;
  // The screen's verifica_conta_contabil for a CODIGO_EMPENHO: fills or
  // clears the cost object the account dictates and sets its field's state.
  std::function<void(const Variant&)> verificaContaContabil;
  // The situation of the note's NF-e ("C" cancelled); empty leaves it out.
  std::function<std::string(double)> situacaoNfe;
  // The category demands cattle orders and the screen holds none while it
  // checks them.
  bool semOrdensAnimais = false;
  int contratoDespesa = 0;
  TQuery* numeroNFe = nullptr;  // VORTA_MAT.GERAR_NUMERO_NFE(:CODIGO_EMPRESA, :TIPO_NOTA)

  // ---- the list ----
  bool exigeEmitente = true;
  std::string fluxoEntrada;
  double empresaSelecionada = 0;  // 0 for "<Todas>"
  std::function<bool()> exigeChaveAcesso;
  std::function<TRetornoNFOrigem(const TRetornoNFOrigem&)> buscaNFOrigem;
  // A return note numbered by the company in production: both note tables
  // are locked until the save's transaction ends.
  bool bloqueiaNumeracaoDevolucao = false;
  // With the detail screen hidden (an import), a key that does not match
  // the note is told but saved.
  bool chaveOcultaSoAvisa = false;
  // True: the missing origin of a return complement is refused at the
  // moment the note is closed; false: while a closed note stays closed.
  bool origemComplementoAoFechar = false;
  // True: a stored CT-e needs its freight towns while it is not closed;
  // false: when its stored situation is closed.
  bool municipiosFreteEmAberto = false;

  // ---- the save ----
  // No clerk reads the messages (the Multi CT-e import): every refusal and
  // every question raises kMultiCTeInconsistente with its reason instead.
  bool levantaRecusas = false;
  // The notes whose duplicate the clerk already let through in the save now
  // running, which posts the record more than once (it closes the note,
  // then saves it): he is asked once per save. Null: asked at every post.
  std::set<double>* duplicadasConfirmadas = nullptr;
};

// What the header checks raise, followed by the reason, when no clerk reads
// their messages.
extern const char* const kMultiCTeInconsistente;

// A note stored closed, cancelled, denied or awaiting analysis is posted
// only as its closing, reopening and divergence steps change it: any other
// column changed is refused, whichever road reached the record.
void RecusaAlteracaoNotaTravada(TDataSet& nota);

// The checks before a post, in order; the own numbering comes last.
void VerificaCabecalhoNotaEntrada(TDataSet& nota, const TContextoCabecalhoNota& contexto);

// The situation of the note's NF-e ("C" cancelled), "D" when it has none.
std::string SituacaoNFeDaNotaEntrada(double sequencial);
// The fiscal stamp typed on the note, registered for its supplier or for a
// supplier of its client's entity: the earliest valid one's id and validity
// go into the note; false when there is none.
bool AplicaTimbradoNotaEntrada(TDataSet& Nota);

// The defaults of a new record for `empresa`: its key, password number,
// company data, situation and zeros.
void PreencheNovaNotaEntrada(TDataSet& nota, double empresa);

// The note's total from its header values: products less discounts plus
// freight, expenses, IPI, ICMS-ST and services (empty values as 0).
double TotalNotaEntrada(TDataSet& nota);

// After a post: a closed note of a return bulletin marks the bulletin.
void AposGravarNotaEntrada(TDataSet& nota);

// Before a delete: a note with delivered purchase orders stays.
void VerificaExclusaoNotaEntrada(TDataSet& nota);

// The first note of the complement chain that leads to `nota`, read with
// `busca` (the list's Q_BuscaNFOrigem); a chain that points back to a note
// already met ends there.
TRetornoNFOrigem BuscaNFOrigemNota(TQuery* busca, const TRetornoNFOrigem& nota);

// The e-Doc console on the list's current note (refused without one or
// without its NF-e); the list is reopened after it, since the console may
// have changed the note's electronic situation.
void GerenciaNFeDaNota(TComponent* Lista, TQuery* Notas);

// The statements of the header record, the same for every list.
extern const char* const kSqlInsereNotaEntrada;
extern const char* const kSqlAlteraNotaEntrada;
extern const char* const kSqlExcluiNotaEntrada;
extern const char* const kSqlBuscaNFOrigem;
extern const char* const kMascaraChaveAcesso;

// The category of a note: its search, its name and complement flag when
// active and usable by the user, and its print and transfer flags; the
// number of a note the company issues (GERAR_NUMERO_NFE), and the next one
// of a species and series it numbers by hand.
extern const char* const kSqlPesquisaCategoriaEntrada;
extern const char* const kSqlCategoriaEntradaPermitida;
extern const char* const kSqlCategoriaEntradaBoletim;
extern const char* const kSqlNumeroNFeNotaEntrada;
extern const char* const kSqlProximoNumeroNotaPropria;

}  // namespace vorta
