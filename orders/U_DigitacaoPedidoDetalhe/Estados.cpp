// What the order detail lets the clerk change: the overall state by the
// order's situation and origin, the item buttons at opening and on every
// move of the item cursor, the locks of transfer and derived orders, the
// negotiated-quantity box and the layout routines of the header.
#include <string>

#include "frame/Rotinas.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"
#include "orders/U_DigitacaoPedidoDetalhe/Comum.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Interaction.h"

namespace vorta {

using namespace pedido_detalhe;

namespace {

// Finds a note of the order whose fiscal note has SITUACAO 'D'; a row lets HabilitaControlesPedido
// keep the observations open on a locked order.
constexpr const char* kSqlNotaDigitacao = R"sql(
SELECT 1 FROM VORTA_MAT.NOTA_SAIDA NS, VORTA_NFE.NOTA_FISCAL NF
 WHERE NS.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
   AND NF.SEQUENCIAL_NOTA = NS.SEQUENCIAL_NOTA_SAIDA
   AND NF.SITUACAO = 'D'
)sql";

// Counts the client's distinct charge kinds that the package allows for the payment condition;
// HabilitaControlesPedido compares the count with 1.
constexpr const char* kSqlEspeciesPermitidas = R"sql(
SELECT COUNT(DISTINCT EC.ID_ESPECIE_COBRANCA) FROM VORTA_FIN.ESPECIE_COBRANCA_CLIENTE EC
 WHERE EC.CODIGO_CLIENTE = :CODIGO_CLIENTE
   AND VORTA_FIN.PKG_ESPECIE_COBRANCA.ESPECIE_COBRANCA_PERMITIDA(EC.ID_ESPECIE_COBRANCA,
                                                                 :CONDICAO) = 1
)sql";

// The existence of a row is the answer: the order was generated by a transfer order.
constexpr const char* kSqlOrdemTransferencia = R"sql(
SELECT 1 FROM VORTA_PCP.ORDEM_TRANSFERENCIA WHERE TRANSF_SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
)sql";

// Finds orders that name this one as their origin; one row is enough for
// PossuiPedidosDistribuicao.
constexpr const char* kSqlPedidosDerivados = R"sql(
SELECT 1 FROM VORTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO_ORIGEM = :SEQUENCIAL_PEDIDO
)sql";

// The authorised NF-e of a derived order's note: once there is one, the
// client's purchase-order number is part of a document and stays.
constexpr const char* kSqlNotaAutorizada = R"sql(
SELECT 1 FROM VORTA_MAT.NOTA_SAIDA NS, VORTA_NFE.NOTA_FISCAL NF
 WHERE NS.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
   AND NF.SEQUENCIAL_NOTA = NS.SEQUENCIAL_NOTA_SAIDA
   AND NVL(NF.TIPO_DOCUMENTO, 1) = 1 AND NF.SITUACAO = 'A'
)sql";

}  // namespace

// Answers yes when no rule refuses, and changes nothing. The list window and MainTable must exist.
// A re-invoiced order that is open, has no seal in NUMERO_LACRE and breaks no other rule gives
// true from "BO" and false from "CA".
bool TF_DigitacaoPedidoDetalhe::alterarPedido() {
  TF_DigitacaoPedido* lista = Lista();
  TQuery* p = MainTable;
  const std::string& origem = lista->origem;
  if (!p->FieldByName("SEQUENCIAL_PEDIDO_ORIGEM")->IsNull()) return false;
  if (Num(p, "FECHADO") == 1) return false;
  if (Txt(p, "SITUACAO_PED") == "Faturado") return false;
  if (Num(p, "PEDIDO_REFATURADO") == 1 && origem != "BO") return false;
  if (Txt(p, "CONDICAO_PEDIDO") == "FATURADO") return false;
  // A cancelled order is refused unless it is a network order with derived orders, which
  // PossuiPedidosDistribuicao checks in the database.
  if (Txt(p, "CONDICAO_PEDIDO") == "CANCELADO" && !PossuiPedidosDistribuicao()) return false;
  if (origem != "CA" && origem != "BO") return false;
  return p->FieldByName("NUMERO_LACRE")->IsNull();
}

// The payment condition can be changed while the order has no items; a closed item query counts as
// none. It has to run after any wholesale enabling, which would open the field again.
void TF_DigitacaoPedidoDetalhe::HabilitaCondicaoPagamento() {
  bool semItens = !Q_Item_Pedido->Active() || Q_Item_Pedido->IsEmpty();
  HabilitaCampoBotao(DBEdit6, B_CondicaoPagamento, semItens);
}

namespace {

// The first item counts as expedited once it has shipped something.
bool ItemExpedido(TQuery* itens) {
  // EXPEDIDO is read from the row under the cursor, so the answer can change from item to item; a
  // closed or empty query gives false.
  return itens->Active() && !itens->IsEmpty() && Num(itens, "EXPEDIDO") > 0;
}

}  // namespace

// Sets the item controls again on each cursor move, and HabilitaControlesPedido also calls it
// directly. The rules run from the strongest to the weakest: closed and derived orders first, then
// the billing method, then the way of invoicing with the order's origin. Some branches leave a
// button untouched, so its earlier state carries over.
void TF_DigitacaoPedidoDetalhe::Q_Item_PedidoAfterScroll(TDataSet&) {
  TF_DigitacaoPedido* lista = Lista();
  // An order generated by a transfer stays fully locked; without this test, moving through its
  // items would enable buttons again.
  if (!lista || !MainTable || v_gerado_automatico_ordem_transferencia) return;
  TQuery* p = MainTable;
  const std::string& origem = lista->origem;
  // The popup menu is adjusted along with the two cut buttons, so that it is brought up to date
  // with their new state.
  auto cortes = [this](bool on) {
    btnListaCortesProdutos->SetEnabled(on);
    btnCortarProdutoPedido->SetEnabled(on);
    AjustaPopupItens();
  };
  auto grade = [this](bool on) {
    cxGridItens->SetEnabled(on);
    HabilitaControles(Panel2, on);
  };
  if (Num(p, "FECHADO") == 1 || !p->FieldByName("SEQUENCIAL_PEDIDO_ORIGEM")->IsNull()) {
    B_Adiciona->SetEnabled(false);
    B_Exclui->SetEnabled(false);
    B_Altera->SetEnabled(true);
    cortes(false);
    // The items stay in reach to be looked at, one by one through "Alter".
    return;
  }
  // With other billing methods the buttons keep the states they had, and btnCalcular is not
  // touched either.
  if (lista->vCalculoFaturamento != "METODO_C") return;
  const bool expedido = ItemExpedido(Q_Item_Pedido);
  const bool faturado = Txt(p, "SITUACAO_PED") == "Faturado";
  const bool refaturado = Num(p, "PEDIDO_REFATURADO") == 1;
  if (ValorConfiguracao("forma_faturamento").AsString() != "R") {
    // An invoiced order, or a re-invoiced one outside "BO", also loses the grid and the whole of
    // Panel2.
    if (Txt(p, "CONDICAO_PEDIDO") == "FATURADO" || (refaturado && origem != "BO")) {
      B_Adiciona->SetEnabled(false);
      B_Exclui->SetEnabled(false);
      cortes(false);
      grade(false);
    } else if (origem != "BO") {
      // The shipped quantity decides per row: an item with EXPEDIDO 5 can be altered but not
      // deleted, and moving to one with 0 opens the grid and the panel again.
      if (!expedido) {
        grade(true);
      } else {
        B_Altera->SetEnabled(true);
        B_Exclui->SetEnabled(false);
        cortes(false);
      }
    } else {
      // From "BO" the existing items can be altered and deleted, but none added.
      B_Adiciona->SetEnabled(false);
      B_Altera->SetEnabled(true);
      B_Exclui->SetEnabled(true);
      cortes(false);
      cxGridItens->SetEnabled(true);
    }
  } else if ((p->FieldByName("NUMERO_LACRE")->IsNull() && origem == "CA") ||
             (Num(p, "MODO_EMBARQUE") > 0 && !faturado && !refaturado)) {
    // Reached by a "CA" order without a seal, or by one with MODO_EMBARQUE above 0 that is neither
    // invoiced nor re-invoiced. In the second case the seal does not matter: MODO_EMBARQUE 1 with
    // NUMERO_LACRE filled still allows new items.
    B_Adiciona->SetEnabled(true);
    if (!expedido) {
      grade(true);
    } else {
      B_Altera->SetEnabled(true);
      B_Exclui->SetEnabled(false);
      cxGridItens->SetEnabled(false);
      cortes(false);
    }
  } else if (origem == "BO" && !faturado) {
    B_Adiciona->SetEnabled(false);
    B_Altera->SetEnabled(true);
    B_Exclui->SetEnabled(true);
    cortes(false);
    cxGridItens->SetEnabled(true);
  } else {
    // The remaining orders get altering and cutting; the buttons to add and delete are not set
    // here and stay as they were.
    B_Altera->SetEnabled(true);
    cortes(true);
  }
  if (lista->vExibirQtdeNegociadaMixProduto)
    btnCalcular->SetEnabled(Q_Item_Pedido->Active() && !Q_Item_Pedido->IsEmpty());
}

// The item buttons when the window opens (billing method "METODO_C").
static void BotoesItensAbertura(TF_DigitacaoPedidoDetalhe& f, TQuery* p, TQuery* itens,
                                const std::string& origem) {
  const bool expedido = ItemExpedido(itens);
  const bool faturado = Txt(p, "SITUACAO_PED") == "Faturado";
  // Takes 1 to enable, 0 to disable and -1 to leave a button as it is: botoes(0, -1, 0) closes
  // adding and deleting and does not touch altering.
  auto botoes = [&f](int add, int alt, int exc) {
    if (add >= 0) f.B_Adiciona->SetEnabled(add == 1);
    if (alt >= 0) f.B_Altera->SetEnabled(alt == 1);
    if (exc >= 0) f.B_Exclui->SetEnabled(exc == 1);
  };
  if (ValorConfiguracao("forma_faturamento").AsString() != "R") {
    if (Txt(p, "CONDICAO_PEDIDO") == "FATURADO" ||
        (Num(p, "PEDIDO_REFATURADO") == 1 && origem != "BO"))
      botoes(0, -1, 0);
    else if (origem == "CA")
      botoes(1, 1, expedido ? 0 : 1);
    else if (origem == "BO")
      botoes(0, 1, 1);
    else
      botoes(0, -1, 0);
  } else if (origem == "BO" && !faturado) {
    // Tested before the shipping mode, so a "BO" order not yet invoiced cannot receive new items,
    // whatever its MODO_EMBARQUE.
    botoes(0, 1, 1);
  } else if ((p->FieldByName("NUMERO_LACRE")->IsNull() && origem == "CA") ||
             (Num(p, "MODO_EMBARQUE") > 0 && !faturado && Num(p, "PEDIDO_REFATURADO") != 1)) {
    // Deleting depends on the item under the cursor at this moment; later moves are handled by
    // Q_Item_PedidoAfterScroll.
    botoes(1, 1, expedido ? 0 : 1);
  } else {
    botoes(0, -1, 0);
  }
}

// The store quantities of a network order, typed only while it is open.
static void EdicaoDistribuicao(TF_DigitacaoPedidoDetalhe& f, bool editavel) {
  // Orders that are not network distributions are left alone.
  if (Num(f.MainTable, "DISTRIBUICAO_REDE") != 1) return;
  // The columns are found by name, from QUANTIDADE_1 up to the last slot, and a slot without a
  // column in the grid is skipped.
  for (int n = 1; n <= distribuicao_rede::kSlots; ++n)
    if (TcxGridDBColumn* c =
            f.cxGridDistribuicaoRedeDBBTV->GetColumnByFieldName("QUANTIDADE_" + std::to_string(n)))
      c->Options.Editing = editavel;
}

// Sets the state of the whole window from the order. It works from broad to narrow: controls are
// enabled or disabled all at once, then individual ones are corrected, so the corrections must
// stay after the wholesale call. The locks of derived and transfer orders come last to prevail. An
// exception ends the sequence at that point and goes no further.
void TF_DigitacaoPedidoDetalhe::HabilitaControlesPedido() {
  TF_DigitacaoPedido* lista = Lista();
  TQuery* p = MainTable;
  const std::string& origem = lista->origem;
  try {
    // From any other origin the order is for viewing: everything is locked except leaving and the
    // payment situation.
    if (origem != "CA" && origem != "BO") {
      HabilitaControles(this, false);
      B_Sair->SetEnabled(true);
      btnSituacaoPagamento->SetEnabled(true);
      return;
    }
    const bool semOrigem = p->FieldByName("SEQUENCIAL_PEDIDO_ORIGEM")->IsNull();
    const std::string condicao = Txt(p, "CONDICAO_PEDIDO");
    // The open case: not closed, neither invoiced nor cancelled, and re-invoiced only when it
    // comes from "BO".
    if (Num(p, "FECHADO") != 1 && condicao != "FATURADO" && condicao != "CANCELADO" &&
        (Num(p, "PEDIDO_REFATURADO") != 1 || origem == "BO")) {
      B_FecharPedido->Caption = "&Fechar";
      // A derived order skips the wholesale enable, so the controls keep whatever locks they
      // already have.
      if (semOrigem) {
        HabilitaControles(this, true);
        TravaClienteAgente();
        TravaFrete();
        HabilitaLocalEntrega();
        // The wholesale enable would undo the item buttons the order's
        // shipping allows; closed and derived orders keep their own locks.
        if (lista->vCalculoFaturamento == "METODO_C")
          BotoesItensAbertura(*this, p, Q_Item_Pedido, origem);
      }
      // Distribution to the network needs an order that is not derived. When a client row is
      // loaded it also needs a CGC_MATRIZ; without a client row, the first condition decides
      // alone.
      bool rede = semOrigem;
      if (rede && Q_Cliente->Active() && !Q_Cliente->IsEmpty())
        rede = !Txt(Q_Cliente, "CGC_MATRIZ").empty();
      ckbDistribuicaoRede->SetEnabled(rede);
      // The section can be chosen only while the order is being inserted.
      HabilitaCampoBotao(DBEdit9, b_secao, p->State() == dsInsert);
      HabilitaCondicaoPagamento();
      // Like the payment condition, the price table is open only while there are no items.
      HabilitaCampoBotao(DBEdit5, B_TabelaPreco,
                         !Q_Item_Pedido->Active() || Q_Item_Pedido->IsEmpty());
      EdicaoDistribuicao(*this, true);
    } else {
      // Only a closed order is locked as a whole here. One that is invoiced or cancelled but not
      // closed keeps the other controls as they were. The grid is opened again so the items can
      // still be looked at.
      if (Num(p, "FECHADO") == 1) {
        B_FecharPedido->Caption = "&Reabrir";
        HabilitaControles(this, false);
        cxGridItens->SetEnabled(true);
        btnSituacaoPagamento->SetEnabled(true);
      }
      B_Sair->SetEnabled(true);
      const bool cancelada = Txt(p, "SITUACAO") == "C";
      // Reopening is barred for an invoiced order and for a cancelled one, unless the cancelled
      // one is a network order: SITUACAO "C" with DISTRIBUICAO_REDE 1 keeps the button, with 0 it
      // does not.
      B_FecharPedido->SetEnabled(
          !((cancelada && Num(p, "DISTRIBUICAO_REDE") != 1) || condicao == "FATURADO"));
      exibeMensagem = false;
      // While a note is still in situation 'D' the observations can be changed and saved although
      // the rest is locked, and exibeMensagem records that case.
      if (!Valor(kSqlNotaDigitacao,
                 {{"SEQUENCIAL_PEDIDO", p->FieldByName("SEQUENCIAL_PEDIDO")->AsVariant()}})
               .IsNull()) {
        memoObsPedido->SetEnabled(true);
        memoObsPedido->ReadOnly = false;
        B_Grava->SetEnabled(true);
        exibeMensagem = true;
      }
      EdicaoDistribuicao(*this, false);
      // Called by hand because no cursor move follows the locking above, and the item buttons must
      // still get their own rules.
      Q_Item_PedidoAfterScroll(*Q_Item_Pedido);
    }
    if (!p->FieldByName("ID_ESPECIE_COBRANCA")->IsNull() && Num(p, "FECHADO") == 0) {
      // The count of permitted kinds is kept in the form as well as used below.
      especie_pagamento_cliente = static_cast<int>(
          ValorOuZero(Valor(kSqlEspeciesPermitidas,
                            {{"CODIGO_CLIENTE", p->FieldByName("CODIGO_CLIENTE")->AsVariant()},
                             {"CONDICAO", Variant(Num(p, "SEQUENCIAL_CONDICAO_PAGAMENTO"))}})));
      double busca = 0;
      if (lista->Q_Parametros->Active() && !lista->Q_Parametros->IsEmpty())
        busca = Num(lista->Q_Parametros, "BUSCA_ESPECIE_COBRANCA_VENDA");
      // The charge kind opens when the count is not 1, the order is not derived and the parameter
      // is 0. A count of 3 opens it, a count of 1 locks it.
      HabilitaCampoBotao(DBEdit11, B_EspeciePagamento,
                         especie_pagamento_cliente != 1 && semOrigem && busca == 0);
    }
    if (!semOrigem) {
      // A derived order cannot be closed or reopened from here. Until it is invoiced, its delivery
      // date stays open, with the check box showing whether a date is stored.
      B_FecharPedido->SetEnabled(false);
      if (condicao != "FATURADO") {
        CheckBox1->SetChecked(!p->FieldByName("DATA_ENTREGA")->IsNull());
        pnlDataEntrega->SetEnabled(true);
        HabilitaControles(pnlDataEntrega, true);
      }
    }
    // The situation's states never undo the lock of an order a transfer
    // order generated.
    if (v_gerado_automatico_ordem_transferencia) {
      HabilitaControles(this, false);
      B_Sair->SetEnabled(true);
    }
  } catch (const Exception&) {
    // The controls keep the states they had reached.
  }
}

// The freight as stored: only the modalities where the seller pays (0, 3)
// may charge it, and only a charged freight has a value to type. Nothing is
// rewritten here; the rules rewrite what the clerk changes.
void TF_DigitacaoPedidoDetalhe::TravaFrete() {
  TQuery* p = MainTable;
  const bool aberto = Num(p, "FECHADO") == 0;
  const double modalidade = Num(p, "CODIGO_MODALIDADE_FRETE");
  // With an open order, modalities 0 and 3 let the clerk tick the charge; modality 1 locks the
  // box. A closed order locks both the box and the value.
  cxDBCheckBox1->SetEnabled(aberto && (modalidade == 0 || modalidade == 3));
  const bool cobra = aberto && Num(p, "COBRAR_FRETE_VENDA") == 1;
  // The value is made read-only instead of disabled, and the colour tells the clerk which state it
  // is in.
  DBEditValorFrete->ReadOnly = !cobra;
  DBEditValorFrete->Color = cobra ? clWhite : clBtnFace;
}

// Ties the date box to the check box.
void TF_DigitacaoPedidoDetalhe::HabilitaDataEntrega() {
  bool marcado = CheckBox1->Checked();
  RuzaviDBDateTimeEdit1->SetEnabled(marcado);
  RuzaviDBDateTimeEdit1->Color = marcado ? clWindow : clMenu;
  // Unticking erases the stored date only when the order is already in edit, so showing an order
  // never starts a change. A date already empty is not cleared again.
  if (!marcado && EmEdicao(MainTable) && !MainTable->FieldByName("DATA_ENTREGA")->IsNull())
    MainTable->FieldByName("DATA_ENTREGA")->Clear();
}

// Has to run again whenever the payment panel is shown or hidden. With the panel visible and 40
// high, the client box becomes 208 high, and a box at top 10 puts the Sefaz box at 218.
void TF_DigitacaoPedidoDetalhe::AjustaPainelSituacaoCliente() {
  gbSituacaoCliente->Height =
      168 + (pnlSituacaoPagamento->Visible() ? pnlSituacaoPagamento->Height : 0);
  gbSituacaoSefaz->Top = gbSituacaoCliente->Top + gbSituacaoCliente->Height;
}

// Shows exactly one of the two limit columns: the network's when the client has a CGC_MATRIZ and
// does not ignore the head office's credit limit, else the client's own.
void TF_DigitacaoPedidoDetalhe::ExibeLimitesRede() {
  bool rede = Q_Cliente->Active() && !Q_Cliente->IsEmpty() &&
              !Txt(Q_Cliente, "CGC_MATRIZ").empty() &&
              Num(Q_Cliente, "IGNORAR_LIMITE_CREDITO_MATRIZ") != 1;
  pnlColunaRede->SetVisible(rede);
  pnlColunaCliente->SetVisible(!rede);
  if (rede) {
    ckbDistribuicaoRede->SetEnabled(MainTable->FieldByName("SEQUENCIAL_PEDIDO_ORIGEM")->IsNull());
  } else {
    // Outside a network the distribution box is also unticked, so a tick left from another client
    // does not remain.
    ckbDistribuicaoRede->SetChecked(false);
    ckbDistribuicaoRede->SetEnabled(false);
  }
}

// Stores the answer in a flag that the scroll handler, HabilitaControlesPedido and
// BloqueiaPedidoTransferencia read, so it must run before them for the order being shown.
void TF_DigitacaoPedidoDetalhe::VerificaOrdemTransferencia(double SequencialPedido) {
  v_gerado_automatico_ordem_transferencia =
      !Valor(kSqlOrdemTransferencia, {{"SEQUENCIAL_PEDIDO", Variant(SequencialPedido)}}).IsNull();
}

// Locks everything except leaving the window and tells the clerk why. It relies on the flag and
// does no query of its own.
void TF_DigitacaoPedidoDetalhe::BloqueiaPedidoTransferencia() {
  if (!v_gerado_automatico_ordem_transferencia) return;
  HabilitaControles(this, false);
  B_Sair->SetEnabled(true);
  MessageDlg(
      "Pedido Gerado Automaticamente através do processo de Ordem de Transferência. Somente é permitido visualizar os dados",
      mtInformation, {mbOK}, 0);
}

void TF_DigitacaoPedidoDetalhe::AtualizaQuantidadePrevista() {
  TF_DigitacaoPedido* lista = Lista();
  bool mostra = lista->vExibirQtdeNegociadaMixProduto &&
                MainTable->FieldByName("SEQUENCIAL_PEDIDO_ORIGEM")->IsNull();
  gbQuantidadePrevista->SetVisible(mostra);
  const bool fechado = Num(MainTable, "FECHADO") == 1;
  if (mostra) {
    // A shown box is satisfied by a quantity above 0: 120 gives true, 0 gives false. With the box
    // hidden the flag is true, as nothing is asked for.
    QuantidadePrevista_OK = Num(MainTable, "QUANTIDADE_PREVISTA") > 0;
    edtQuantidadePrevista->ReadOnly = fechado;
    edtQuantidadePrevista->Color = fechado ? clBtnFace : clWindow;
    btnCalcular->SetEnabled(!fechado && Q_Item_Pedido->Active() && !Q_Item_Pedido->IsEmpty());
  } else {
    QuantidadePrevista_OK = true;
  }
  // The caption follows FECHADO whether or not the quantity box is shown.
  B_FecharPedido->Caption = fechado ? "&Reabrir" : "&Fechar";
}

// The two field tests come first and spare the database query for derived orders and for those
// outside a network distribution.
bool TF_DigitacaoPedidoDetalhe::PossuiPedidosDistribuicao() {
  if (!MainTable->FieldByName("SEQUENCIAL_PEDIDO_ORIGEM")->IsNull()) return false;
  if (Num(MainTable, "DISTRIBUICAO_REDE") != 1) return false;
  return !Valor(kSqlPedidosDerivados,
                {{"SEQUENCIAL_PEDIDO", MainTable->FieldByName("SEQUENCIAL_PEDIDO")->AsVariant()}})
              .IsNull();
}

// The note is looked up by the order's own outgoing notes, not by the count
// of them the list carries in NOTA_SAIDA.
bool TF_DigitacaoPedidoDetalhe::PermiteAlterarPedidoCliente() {
  // An order that is not derived is refused before the query. For a derived one the answer is yes
  // as long as no authorised note is found.
  if (MainTable->FieldByName("SEQUENCIAL_PEDIDO_ORIGEM")->IsNull()) return false;
  return Valor(kSqlNotaAutorizada,
               {{"SEQUENCIAL_PEDIDO", MainTable->FieldByName("SEQUENCIAL_PEDIDO")->AsVariant()}})
      .IsNull();
}

}  // namespace vorta
