/*
 * Cancels a sales note and settles what becomes of its order. FormShow decides whether a
 * replacement note may be asked for, B_OKClick confirms with the clerk, and Cancela does the
 * writing, through the database package or a plain update depending on the company. The note comes
 * from F_Nota_Faturada and the romaneio from F_Faturamento, so both screens must exist while this
 * runs; the helpers throw when one is missing.
 */
#include "invoicing/U_Nota_Fiscal_Cancela.h"

#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasSessao.h"
#include "frame/RotinasTransacao.h"
#include "invoicing/U_Faturamento.h"
#include "invoicing/U_Nota_Faturada.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"

namespace vorta {

TF_Nota_Fiscal_Cancela* F_Nota_Fiscal_Cancela = nullptr;

namespace {

const char* const kMotivo = R"sql(
Update /*PRG# 4497*/ vorta_mat.nota_saida
   set Observacoes_Livros_Fiscais = :mensagem
 where sequencial_nota_saida = :sequencial_nota_saida
)sql";

const char* const kCancelaPeloPacote = R"sql(
BEGIN
  VORTA_VEN.PKG_PEDIDO.CANCELAR_NOTA_SAIDA(:SEQUENCIAL_PEDIDO, :SEQUENCIAL_NOTA_SAIDA,
                                           :REIMPRIMIR_NOTA);
END;
)sql";

const char* const kLiberaLotesCancela = R"sql(
UPDATE VORTA_VEN.ITEM_PEDIDO_LOTE SET DISTRIBUIDO = 0, ID_ITEM_SAIDA_PRODUTO = NULL
 WHERE DISTRIBUIDO = 1
   AND ID_ITEM_SAIDA_PRODUTO IN (SELECT I.ID_ITEM_SAIDA_PRODUTO
                                   FROM VORTA_VEN.ITEM_SAIDA_PRODUTO I
                                  WHERE I.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA)
)sql";

const char* const kMarcaCancelada = R"sql(
Update /*PRG# 4497*/ vorta_mat.nota_saida
   set situacao = 'C'
 where sequencial_nota_saida = :sequencial_nota_saida
)sql";

// In SQL a null compared with 'C' is neither true nor false and the row would drop out. NVL turns
// it into a blank, so a note with no situation counts as active and keeps its order alive.
const char* const kNotasAtivas = R"sql(
SELECT /*PRG# 4497*/ * FROM vorta_mat.nota_saida
 WHERE sequencial_pedido = :sequencial_pedido
   AND NVL(situacao, ' ') <> 'C'
)sql";

const char* const kCancelaPedido = R"sql(
Update vorta_ven.pedido
   set situacao = 'C',
       reimprimir_nota = :parametro
 where sequencial_pedido = :sequencial_pedido
)sql";

// An unset configuration becomes an empty text, which equals none of the method names tested
// below.
std::string CalculoFaturamento() {
  Variant valor = ValorConfiguracao("calculo_faturamento");
  return valor.IsNull() ? "" : valor.AsString();
}

// Throws instead of returning null, so callers use the result directly. The query still belongs to
// the list screen and stays on its current row.
TQuery* NotaAtual() {
  if (!F_Nota_Faturada) throw Exception("Tela de notas faturadas não está aberta.");
  TQuery* notas = F_Nota_Faturada->Q_Nota_Fiscal;
  if (!notas->Active() || notas->IsEmpty()) throw Exception("Nenhuma nota fiscal selecionada.");
  return notas;
}

// Orders of wholesalers share their romaneio's lots among several notes.
bool RomaneioAtacadista() {
  if (!F_Faturamento) throw Exception("Tela de faturamento não está aberta.");
  TQuery* romaneio = F_Faturamento->Q_Romaneio;
  // Without a current romaneio the order is treated as an ordinary one.
  if (!romaneio->Active() || romaneio->IsEmpty()) return false;
  TField* vazodazo = romaneio->FindField("VAZODAZO");
  TField* distribuir = romaneio->FindField("DISTRIBUIR");
  // Either sign is enough: VAZODAZO above zero or DISTRIBUIR equal to "C". A column the query does
  // not have counts as a no.
  return (vazodazo && vazodazo->AsFloat() > 0) || (distribuir && distribuir->AsString() == "C");
}

}  // namespace

TF_Nota_Fiscal_Cancela::TF_Nota_Fiscal_Cancela(TComponent* owner) : TFilter(owner) {
  Caption = "Cancelamento de Nota Fiscal de Saída";
  Label1 = make<TLabel>(this, "Label1", this);
  Label1->Caption = "Motivo do Cancelamento";
  Edit1 = make<TEdit>(this, "Edit1", this);
  Edit1->MaxLength = 40;
  CheckBox1 = make<TCheckBox>(this, "CheckBox1", this);
  CheckBox1->Caption = "Gerar uma nova nota para re-impressão";
}

TF_Nota_Fiscal_Cancela::~TF_Nota_Fiscal_Cancela() {
  if (F_Nota_Fiscal_Cancela == this) F_Nota_Fiscal_Cancela = nullptr;
}

void TF_Nota_Fiscal_Cancela::FormShow(TObject* Sender) {
  TFilter::FormShow(Sender);
  Cancelou = false;
  const std::string calculo = CalculoFaturamento();
  // A note in situation "I" under METODO_H, for example, leaves the box disabled, and so does a
  // note in another situation under any method.
  const bool reimprime = NotaAtual()->FieldByName("SITUACAO")->AsString() == "I" &&
                         calculo != "METODO_B" && calculo != "METODO_H";
  // A box the clerk cannot reach must not ask for a new note either.
  if (!reimprime) CheckBox1->SetChecked(false);
  CheckBox1->SetEnabled(reimprime);
}

void TF_Nota_Fiscal_Cancela::FormClose(TObject* Sender, TCloseAction& Action) {
  TFilter::FormClose(Sender, Action);
  if (!F_Nota_Faturada) return;
  TQuery* notas = F_Nota_Faturada->Q_Nota_Fiscal;
  // Done on every close, cancelled or not, so the list shows the note's new situation.
  notas->Close();
  notas->Open();
}

void TF_Nota_Fiscal_Cancela::B_OKClick(TObject* Sender) {
  TFilter::B_OKClick(Sender);
  // Answering No leaves before Cancela: nothing is written and Cancelou stays false. An exception
  // in Cancela likewise skips the closing message.
  if (MessageDlg("Confirma o cancelamento da Nota de Saida!", mtInformation, {mbYes, mbNo}) !=
      mrYes)
    return;
  Cancela();
  MessageDlg("Cancelamento Concluído!", mtInformation, {mbOK});
}

void TF_Nota_Fiscal_Cancela::Cancela() {
  TQuery* notas = NotaAtual();
  // The keys are copied out of the list's row first, so the statements below do not depend on
  // where the list stands.
  const Variant nota = notas->FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value();
  const Variant pedido = notas->FieldByName("SEQUENCIAL_PEDIDO")->Value();
  const std::string ramo = RamoAtividadeEmpresa(notas->FieldByName("CODIGO_EMPRESA")->AsInteger());
  const bool especial =
      ramo == "FRIG" || ramo == "SOAP" || ramo == "AGRI" || CalculoFaturamento() == "METODO_B";
  const bool atacadista = RomaneioAtacadista();
  const int reimprimir = CheckBox1->Checked() ? 1 : 0;

  TDatabase* banco = notas->Database();
  if (!banco) throw Exception("Database '" + notas->DatabaseName + "' not found");
  NaTransacao(*banco, [&] {
    ExecutaSQL(kMotivo, {{"mensagem", Variant(Edit1->Text())}, {"sequencial_nota_saida", nota}});

    if (especial) {
      ExecutaSQL(kCancelaPeloPacote, {{"SEQUENCIAL_PEDIDO", pedido},
                                   {"SEQUENCIAL_NOTA_SAIDA", nota},
                                   {"REIMPRIMIR_NOTA", Variant(reimprimir)}});
      // Without a new note the lots its items took go back to the distribution.
      if (!reimprimir && atacadista)
        ExecutaSQL(kLiberaLotesCancela, {{"SEQUENCIAL_NOTA_SAIDA", nota}});
    } else {
      // No package cancels these notes, and an order is only left when none
      // of its notes is active: the note itself must not count as active.
      ExecutaSQL(kMarcaCancelada, {{"sequencial_nota_saida", nota}});
    }

    // An ordinary note of an ordinary romaneio takes its order along without a query. Otherwise
    // the order follows only when no active note is left: with two notes, cancelling the first
    // leaves one active and the order stays; cancelling the second cancels it. The count must come
    // after the cancelling step, or the note itself would still be found.
    bool cancelaPedido = !atacadista && !especial;
    if (!cancelaPedido) {
      auto ativas = AbreQuery(kNotasAtivas, {{"sequencial_pedido", pedido}});
      cancelaPedido = ativas->IsEmpty();
    }
    if (cancelaPedido)
      ExecutaSQL(kCancelaPedido, {{"parametro", Variant(reimprimir)}, {"sequencial_pedido", pedido}});
  });
  // Reached only when the transaction block returns normally; an exception leaves the flag false.
  Cancelou = true;
}

}  // namespace vorta
