/*
 * Cuts a quantity from one order item and records who cut it, when and why. CortaProdutoDoPedido
 * is the way in: it turns away items that already have lots, shows the dialog and reloads the item
 * list afterwards. The dialog takes its item from the current row of the global
 * F_DigitacaoPedidoDetalhe, so that form must exist and stay on the row while the dialog is open.
 * The cut is checked against freshly locked figures and written in one transaction.
 */
#include "orders/U_DigitacaoPedidoCorteProduto.h"

#include <algorithm>

#include "frame/BotoesToolBar.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasDataSet.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasReplicacao.h"
#include "frame/RotinasTransacao.h"
#include "orders/U_DigitacaoPedidoDetalhe.h"
#include "platform/core/Format.h"
#include "platform/core/ScopeExit.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/NumEdit.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

namespace {

// The count comes from a scalar subquery, so an item without lots still gives a row, with LOTES at
// 0 and the product text for the message.
constexpr const char* kSqlItemEmExpedicao = R"sql(
SELECT P.CODIGO_PRODUTO || ' - ' || P.DESCRICAO PRODUTO,
       (SELECT COUNT(*) FROM VORTA_VEN.ITEM_PEDIDO_LOTE L
         WHERE L.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO) LOTES
  FROM VORTA_VEN.ITEM_PEDIDO I, VORTA_VEN.PRODUTO P
 WHERE P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
   AND I.SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO
)sql";

// The figures are read again under the transaction: what the dialog showed
// may be stale, and two clerks cutting the same item must not both pass.
constexpr const char* kSqlItemACortar = R"sql(
SELECT /*PRG #8960*/ NVL(QUANTIDADE, 0) QUANTIDADE, NVL(QUANTIDADE_ORIGINAL, 0) QUANTIDADE_ORIGINAL,
       NVL(QUANTIDADE_CORTE, 0) QUANTIDADE_CORTE
  FROM VORTA_VEN.ITEM_PEDIDO
 WHERE SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO
   FOR UPDATE
)sql";

// Writes an absolute quantity, not a difference, so it is only correct while the row lock taken by
// kSqlItemACortar is held.
constexpr const char* kSqlBaixaQuantidade = R"sql(
UPDATE /*PRG #8960*/ VORTA_VEN.ITEM_PEDIDO
   SET QUANTIDADE = :QUANTIDADE
 WHERE SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO
)sql";

// What was rescued of earlier cuts stays rescued: only the new cut is
// pending again.
constexpr const char* kSqlRegistraCorte = R"sql(
UPDATE /*PRG #8960*/ VORTA_VEN.ITEM_PEDIDO
   SET QUANTIDADE_RESGATADA = NVL(QUANTIDADE_RESGATADA, 0),
       DATA_CORTE = SYSDATE,
       USUARIO_CORTE = USER,
       QUANTIDADE_CORTE = :QUANTIDADE_CORTE,
       JUSTIFICATIVA_CORTE = :JUSTIFICATIVA_CORTE,
       EXPEDIDO = :EXPEDIDO
 WHERE SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO
)sql";

constexpr const char* kQuantidadeInvalida = "A quantidade à cortar deve ser maior que zero!";
constexpr const char* kSemJustificativa = "A Justificativa deve ser preenchida!";
constexpr const char* kAcimaDoOriginal =
    "Operação não permitida! A Quantidade de Corte não pode ser maior que a Quantidade Original do item do pedido!";

// Makes a caption label and the value label beside it, and returns the latter. The caption's name
// swaps the first three characters for "lb": "txtProduto" gives "lbProduto". The name must
// therefore start with a three-letter prefix.
TLabel* Valor(TF_DigitacaoPedidoCorteProduto* f, const char* rotulo, const char* nome) {
  make<TLabel>(f, (std::string("lb") + (nome + 3)).c_str(), f)->Caption = rotulo;
  return make<TLabel>(f, nome, f);
}

}  // namespace

TF_DigitacaoPedidoCorteProduto::TF_DigitacaoPedidoCorteProduto(TComponent* owner)
    : TF_Single_Form5(owner) {
  Caption = "Cortar Produto do Pedido";
  KeyPreview = true;
  btnCortarProduto =
      BotaoToolBar(this, ToolBar1, "btnCortarProduto", "&Cortar Produto", "Cortar Produto");
  btnCortarProduto->OnClick = [this](TObject* s) { btnCortarProdutoClick(s); };
  auto* menu = make<TPopupMenu>(this, "PopupMenu1");
  PopupMenu = menu;
  // Goes through the button, so menu, toolbar and keyboard share one path.
  ItemMenu(this, menu, "CortarProduto1", "Cortar Produto", "",
           [this](TObject*) { btnCortarProduto->userClick(); });
  txtProduto = Valor(this, "Produto", "txtProduto");
  txtQuantidade = Valor(this, "Quantidade", "txtQuantidade");
  txtValorUnitario = Valor(this, "Valor Unitário", "txtValorUnitario");
  txtQuantidadeOriginal = Valor(this, "Quantidade Original", "txtQuantidadeOriginal");
  txtQuantidadeCortada = Valor(this, "Quantidade Já Cortada", "txtQuantidadeCortada");
  make<TLabel>(this, "lbQtdeCortar", this)->Caption = "Quantidade à Cortar";
  nedtQtdeCortar = make<TNumEdit>(this, "nedtQtdeCortar", this);
  // The number of places allowed is not known yet; FormShow sets it from the item's unit.
  nedtQtdeCortar->LimitaDecimais = true;
  make<TLabel>(this, "lbJustificativa", this)->Caption = "Justificativa";
  mmJustificativa = make<TMemo>(this, "mmJustificativa", this);
  mmJustificativa->MaxLength = 100;
}

void TF_DigitacaoPedidoCorteProduto::FormShow(TObject* Sender) {
  TF_Single_Form5::FormShow(Sender);
  TQuery* item = F_DigitacaoPedidoDetalhe->Q_Item_Pedido;
  // The item list shows a kilos item's type as "KG": it is cut to the gram
  // all the same, not rounded to whole kilos.
  const std::string tipo = item->FieldByName("TIPO_UNIDADE_MEDIDA")->AsString();
  const bool peso = tipo == "P" || tipo == "KG";
  // Three places for weight, none for units: 1.250 can be typed for a kilos item, but a unit item
  // takes only whole numbers.
  decimais_ = peso ? 3 : 0;
  nedtQtdeCortar->Decimals = decimais_;
  const std::string mascara = peso ? "###,##0.000" : "###,##0";
  auto numero = [&](const char* campo) {
    return FormatFloat(mascara, item->FieldByName(campo)->AsFloat());
  };
  txtProduto->Caption = item->FieldByName("CODIGO_PRODUTO")->AsString() + " - " +
                        item->FieldByName("NOME")->AsString();
  txtQuantidade->Caption =
      numero("QUANTIDADE") + " " + item->FieldByName("DESC_UNIDADE")->AsString();
  txtValorUnitario->Caption =
      FormatFloat("###,##0.0000", item->FieldByName("VALOR_UNITARIO")->AsFloat());
  txtQuantidadeOriginal->Caption = numero("QUANTIDADE_ORIGINAL");
  txtQuantidadeCortada->Caption = numero("QUANTIDADE_CORTE");
  // Starts blank, so the clerk has to enter a quantity before anything can be cut.
  nedtQtdeCortar->SetText("");
}

// A kilos item is cut to the gram and a unit item in whole boxes: the editor
// refuses a text with more places than that, and one that is no number.
double TF_DigitacaoPedidoCorteProduto::QuantidadeDigitada() const {
  return nedtQtdeCortar->Value();
}

void TF_DigitacaoPedidoCorteProduto::FormKeyDown(TObject* Sender, Word& Key, TShiftState Shift) {
  TF_Single_Form5::FormKeyDown(Sender, Key, Shift);
  // The key is tested first so that the quantity is read only on Enter or Tab; read on every
  // keystroke, a half-typed number could be refused. With either entry still missing, the key
  // triggers no cut.
  if ((Key == VK_RETURN || Key == VK_TAB) && QuantidadeDigitada() > 0 &&
      !Trim(mmJustificativa->Text()).empty())
    btnCortarProduto->userClick();
}

void TF_DigitacaoPedidoCorteProduto::btnCortarProdutoClick(TObject*) {
  if (!btnCortarProduto->Enabled()) return;
  const double q = QuantidadeDigitada();
  if (q <= 0) Recusa(kQuantidadeInvalida, mtInformation, nedtQtdeCortar);
  if (Trim(mmJustificativa->Text()).empty())
    Recusa(kSemJustificativa, mtInformation, mmJustificativa);
  const Variant item =
      F_DigitacaoPedidoDetalhe->Q_Item_Pedido->FieldByName("SEQUENCIAL_ITEM_PEDIDO")->Value();
  // Declared outside the transaction because the verdict is reached inside it and reported after
  // it.
  bool acima = false;
  NaTransacao(*F_DigitacaoPedidoDetalhe->Q_Item_Pedido->Database(), [&] {
    auto atual = AbreQuery(kSqlItemACortar, {{"SEQUENCIAL_ITEM_PEDIDO", item}});
    const double cortado = atual.get()->FieldByName("QUANTIDADE_CORTE")->AsFloat();
    // With 10 ordered and 4 already cut, a cut of 6 passes and 6.001 does not. The small tolerance
    // absorbs binary rounding: 0.3 - 0.1 comes out just under 0.2, and without it a cut of exactly
    // 0.2 would be refused.
    acima = q > atual.get()->FieldByName("QUANTIDADE_ORIGINAL")->AsFloat() - cortado + 1e-9;
    // Leaves only the lambda, before either update has run.
    if (acima) return;
    // The limit is set by the original quantity, which can exceed the current one, so the result
    // is held at zero: cutting 6 from a current quantity of 5 leaves 0, not -1.
    const double restante = std::max(0.0, atual.get()->FieldByName("QUANTIDADE")->AsFloat() - q);
    ExecutaSQL(kSqlBaixaQuantidade,
               {{"QUANTIDADE", Variant(restante)}, {"SEQUENCIAL_ITEM_PEDIDO", item}});
    // The quantity update above runs under the replication setting as it was found; only the cut
    // record is written after HabilitaReplicacao.
    ComReplicacaoComoEstava([&] {
      HabilitaReplicacao();
      // The stored cut is a running total: 4 cut before and 3 now gives 7. EXPEDIDO becomes 1 when
      // nothing of the item remains and 0 otherwise.
      ExecutaSQL(kSqlRegistraCorte, {{"QUANTIDADE_CORTE", Variant(cortado + q)},
                                     {"JUSTIFICATIVA_CORTE", Variant(mmJustificativa->Text())},
                                     {"EXPEDIDO", Variant(restante == 0 ? 1 : 0)},
                                     {"SEQUENCIAL_ITEM_PEDIDO", item}});
    });
  });
  // Told once the transaction is over: no lock waits on the clerk.
  if (acima) Recusa(kAcimaDoOriginal, mtWarning);
  // Reached only after a successful cut; a refusal keeps the dialog open with what was typed.
  Close();
}

// Detalhe should be the form F_DigitacaoPedidoDetalhe points to: the lot check here uses the
// parameter, while the dialog reads the global.
void CortaProdutoDoPedido(TF_DigitacaoPedidoDetalhe& Detalhe) {
  if (!Detalhe.btnCortarProdutoPedido->Enabled()) return;
  TQuery* itens = Detalhe.Q_Item_Pedido;
  if (itens->Active() && !itens->IsEmpty()) {
    auto lotes = AbreQuery(
        kSqlItemEmExpedicao,
        {{"SEQUENCIAL_ITEM_PEDIDO", itens->FieldByName("SEQUENCIAL_ITEM_PEDIDO")->Value()}});
    // A single lot is enough to block the cut, whatever quantity it holds.
    if (!lotes->IsEmpty() && lotes.get()->FieldByName("LOTES")->AsFloat() > 0) {
      MessageDlg("ATENÇÃO: O produto " + lotes.get()->FieldByName("PRODUTO")->AsString() +
                     " encontra-se em expedição! Não será possível realizar o corte de produtos.",
                 mtInformation, {mbOK}, 0);
      return;
    }
  }
  // Set up after the lot check, so a blocked item causes no reload. From here on it runs however
  // the dialog ends, even when the clerk leaves without cutting.
  ScopeExit recarrega([&Detalhe] {
    ReabreDataSet(Detalhe.Q_Item_Pedido);
    Detalhe.AtualizaSituacaoCredito();
  });
  auto* corte = make<TF_DigitacaoPedidoCorteProduto>(&Detalhe, "F_DigitacaoPedidoCorteProduto");
  // Declared after the reload guard and therefore run before it: the dialog is gone by the time
  // the item list is reopened. Without it the dialog would live on until its owner, the detail
  // form, is destroyed.
  ScopeExit libera([corte] { corte->Free(); });
  corte->ShowModal();
}

}  // namespace vorta
