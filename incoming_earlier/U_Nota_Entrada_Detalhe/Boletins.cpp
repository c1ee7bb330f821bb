// The sales side a note's header ties to: the representative's commission
// closing a commission note answers for, and the customer's return
// bulletins a return note is made of. A bulletin moves at once, outside the
// note's save; the first one saves the note before it points at it.
#include <string>

#include "frame/BotoesToolBar.h"
#include "frame/ConstroiTela.h"
#include "frame/FonteDados.h"
#include "frame/Rotinas.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasSessao.h"
#include "incoming/ComissaoBoletinsNotaEntrada.h"
#include "incoming/FechamentoCompraNotaEntrada.h"
#include "incoming_earlier/U_Nota_Entrada_Detalhe.h"
#include "incoming_earlier/U_Nota_Entrada_Detalhe/Comum.h"
#include "platform/core/DateTime.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Fields.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/Keys.h"

namespace vorta {

using namespace detalhe_entrada_antiga;
using T = TF_Nota_Entrada_Detalhe;

namespace {}  // namespace

// Builds the groups hidden; ExibeAreasCategoria later shows those the note's category calls for.
void TF_Nota_Entrada_Detalhe::CriaBoletins() {
  TDataSource* fonte = DS_Nota();
  GrbComissao = Grupo(this, "GrbComissao", TabSheetDados, "Fechamento Comissão Venda");
  DBContaCorrente =
      CampoDB(this, "DBContaCorrente", GrbComissao, fonte, "ID_CONTA_CORRENTE_AGENTE");
  RotuloDe(this, "lblDBContaCorrente", DBContaCorrente, "Fechamento Comissão");
  DBContaCorrente->OnExit = [this](TObject* s) { DBContaCorrenteExit(s); };
  SbtContaCorrente = BotaoTela(this, "SbtContaCorrente", GrbComissao, "", &T::SbtContaCorrenteClick,
                               "Pesquisa Fechamento Comissão");
  // The key is passed by reference, so the handler can swallow it.
  DBContaCorrente->OnKeyDown = [this](TObject* s, Word& Key, TShiftState Shift) {
    DBContaCorrenteKeyDown(s, Key, Shift);
  };
  GrbComissao->Hide();
  for (TDBEdit* e : {DBEdit1, DBEdtCNPJPessoa}) {
    e->OnChange = [this](TObject* s) { DBEdit1Change(s); };
    e->OnEnter = [this](TObject* s) { DBEdit1Enter(s); };
  }

  gbBoletimOcorrencia = Grupo(this, "gbBoletimOcorrencia", TabSheetDados, "Boletim Ocorrência");
  Q_BO = QueryDaTela(this, "Q_BO", kSqlBoletinsNota);
  DS_BO = FonteDe(this, "DS_BO", Q_BO);
  SpeedButton8 =
      BotaoTela(this, "SpeedButton8", gbBoletimOcorrencia, "Adiciona", &T::SpeedButton8Click);
  SpeedButton9 =
      BotaoTela(this, "SpeedButton9", gbBoletimOcorrencia, "Exclui", &T::SpeedButton9Click);
  view_BO = Grade(this, "DBGrid10", gbBoletimOcorrencia, DS_BO, &DBGrid10, "view_BO");
  Coluna(view_BO, "ID_BOLETIM_OCORRENCIA_DEV", "B.O.");
  Coluna(view_BO, "DATA", "Data");
  Coluna(view_BO, "SEQUENCIAL_PEDIDO", "Pedido");
  Coluna(view_BO, "NF", "N.F.");
  Coluna(view_BO, "TIPO_DEVOLUCAO", "Tipo Devolução");
  PopupMenuBO = make<TPopupMenu>(this, "PopupMenuBO");
  // The menu items call the click handlers directly, past the buttons, which is why those handlers
  // test the button's Enabled themselves.
  MenuItem9 = ItemMenu(this, PopupMenuBO, "MenuItem9", "Adiciona", "Ins",
                       [this](TObject* s) { SpeedButton8Click(s); });
  MenuItem11 = ItemMenu(this, PopupMenuBO, "MenuItem11", "Exclui", "Ctrl+Del",
                        [this](TObject* s) { SpeedButton9Click(s); });
  DBGrid10->PopupMenu = PopupMenuBO;
  gbBoletimOcorrencia->Hide();

  GRB_RegraFinanceira = Grupo(this, "GRB_RegraFinanceira", TabSheetDados, "Regra Financeira");
  cxDB_RegraFinanceira = make<TcxDBRadioGroup>(this, "cxDB_RegraFinanceira", GRB_RegraFinanceira);
  PreparaRegraFinanceira(*cxDB_RegraFinanceira);
  // Without a data source for the note the radio group is left unbound.
  if (fonte) cxDB_RegraFinanceira->bind(fonte, "REGRA_FINANCEIRA_DEVOLUCAO");
  GRB_RegraFinanceira->Hide();
  // Whether the financial rule applies depends on this date, so its group is shown or hidden again
  // when the clerk leaves the field.
  DBDateEdit1->OnExit = [this](TObject*) {
    if (gbBoletimOcorrencia->Visible())
      GRB_RegraFinanceira->SetVisible(verificaDevolucaoFinanceira());
  };
  CriaFechamentoCompra();
}

// Sets the areas from the category's flags, and has to run again when those flags or the note's
// editing state change, since the bulletin buttons are enabled only while the note is being
// edited.
void TF_Nota_Entrada_Detalhe::ExibeAreasCategoria() {
  TQuery* n = Nota();
  GrbComissao->SetVisible(valida_comissao);
  ExibeFechamentoCompra();
  const bool boletins = FsolicitarBoletimOcorrencia == 1;
  gbBoletimOcorrencia->SetVisible(boletins);
  // The date is tested only when the category asks for bulletins.
  GRB_RegraFinanceira->SetVisible(boletins && verificaDevolucaoFinanceira());
  // A bulletin is linked to a note being typed as well: the first one saves
  // the note before it points at it.
  const bool ativa = boletins && EmEdicao(n);
  SpeedButton8->SetEnabled(ativa);
  SpeedButton9->SetEnabled(ativa);
  if (boletins) Reabre(Q_BO, n->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value());
  ExibeOrdensGado();
}

bool TF_Nota_Entrada_Detalhe::verificaDevolucaoFinanceira() {
  return DevolucaoFinanceira(DBDateEdit1->Text());
}

// ---- commission closing ----

void TF_Nota_Entrada_Detalhe::SbtContaCorrenteClick(TObject*) {
  TQuery* n = Nota();
  if (n->FieldByName("CODIGO_FORNECEDOR")->IsNull())
    Recusa("Informe o Fornecedor!", mtWarning, DBEdit1->Enabled() ? DBEdit1 : nullptr);
  if (!valida_comissao) return;
  const Variant fechamento = PesquisaFechamentoComissao(*n);
  if (fechamento.IsNull()) return;
  // Editing starts only once a closing has been picked, so a cancelled search leaves the note
  // untouched.
  if (!EmEdicao(n)) n->Edit();
  n->FieldByName("ID_CONTA_CORRENTE_AGENTE")->SetValue(fechamento);
  // Setting the field does not fire the exit event, so the check is called by hand: a picked
  // closing meets the same test as a typed one and is cleared again if refused.
  DBContaCorrenteExit(DBContaCorrente);
}

void TF_Nota_Entrada_Detalhe::DBContaCorrenteKeyDown(TObject*, Word& Key, TShiftState) {
  if (Key != VK_F3 || !SbtContaCorrente->Enabled()) return;
  // Zeroing the key marks it as handled, so F3 goes no further than this search.
  Key = 0;
  SbtContaCorrente->Click();
}

void TF_Nota_Entrada_Detalhe::DBContaCorrenteExit(TObject*) {
  TQuery* n = Nota();
  if (Trim(DBContaCorrente->Text()).empty() || !valida_comissao) return;
  // An empty text means the closing is accepted; anything else is the warning to show.
  const std::string aviso = ConfereFechamentoComissao(*n);
  if (aviso.empty()) return;
  // The clerk stays on the closing to type another.
  MessageDlg(aviso, mtWarning, {mbOK});
  if (!EmEdicao(n)) n->Edit();
  n->FieldByName("ID_CONTA_CORRENTE_AGENTE")->Clear();
  if (DBContaCorrente->CanFocus()) DBContaCorrente->SetFocus();
}

void TF_Nota_Entrada_Detalhe::DBEdit1Change(TObject*) {
  TQuery* n = Nota();
  // Only a supplier typed in its code drops the links made for the last one.
  if (!DBEdit1->Focused() || !EmEdicao(n)) return;
  if (valida_comissao && !n->FieldByName("ID_CONTA_CORRENTE_AGENTE")->IsNull())
    n->FieldByName("ID_CONTA_CORRENTE_AGENTE")->Clear();
  // The purchase commission and the purchase freight closing share this one field, so either
  // setting is enough to clear it.
  if ((valida_comissao_compra || valida_fechamento_frete_compra) &&
      !n->FieldByName("ID_CONTA_CORRENTE_ENTIDADE")->IsNull())
    n->FieldByName("ID_CONTA_CORRENTE_ENTIDADE")->Clear();
}

void TF_Nota_Entrada_Detalhe::DBEdit1Enter(TObject*) {
  // Taken on entering, before anything is typed, so that the former supplier is still known after
  // the field changes.
  vCGCFornecedorold = Nota()->FieldByName("CODIGO_FORNECEDOR")->AsString();
  controlaCamposTransparentes();
}

// ---- return bulletins ----

void TF_Nota_Entrada_Detalhe::PreencherDados(bool Adiciona, const Variant& BO) {
  TQuery* n = Nota();
  // An imported note keeps its party, dates and values as the XML gave them.
  if (Valor(n, "IMPORTADA") != 0) return;
  const TValorBoletim boletim = ValorBoletim(BO);
  if (!EmEdicao(n)) n->Edit();
  // Removing takes the bulletin's goods off the sum: 500 less a bulletin of 200 leaves 300.
  if (!Adiciona) {
    n->FieldByName("TOTAL_PRODUTOS")
        ->SetValue(Variant(Valor(n, "TOTAL_PRODUTOS") - boletim.TotalProdutos));
  } else if (!Vazio(Q_BO)) {
    // Q_BO must still be the list from before this bulletin. If it already has one, the new goods
    // are added, 300 + 200 = 500; if it is empty, the branch below replaces the total instead.
    n->FieldByName("TOTAL_PRODUTOS")
        ->SetValue(Variant(Valor(n, "TOTAL_PRODUTOS") + boletim.TotalProdutos));
  } else {
    // The first bulletin also brings its customer. The supplier field's exit handler is called
    // directly, as the value was not typed and no exit event would follow.
    n->FieldByName("CODIGO_CLIENTE")->SetValue(boletim.CodigoCliente);
    DBEdit1Exit(DBEdit1);
    // An issue date already given is kept; otherwise the server's date is used, without its time.
    if (n->FieldByName("DATA_EMISSAO")->IsNull())
      n->FieldByName("DATA_EMISSAO")->SetValue(Variant(DateOf(DataHoraServidor())));
    n->FieldByName("TOTAL_PRODUTOS")->SetValue(Variant(boletim.TotalProdutos));
  }
  // The total is the goods alone at this point; when adding, SpeedButton8Click recalculates the
  // header afterwards.
  n->FieldByName("VALOR_TOTAL")->SetValue(n->FieldByName("TOTAL_PRODUTOS")->Value());
}

void TF_Nota_Entrada_Detalhe::AplicaRegraFinanceiraBoletins() {
  if (!GRB_RegraFinanceira->Visible()) return;
  // Unlocked first, so that removing the bulletin that forced the rule gives the choice back to
  // the clerk.
  cxDB_RegraFinanceira->SetEnabled(true);
  TQuery* n = Nota();
  if (!BoletimPedidoCartao(Valor(n, "SEQUENCIAL_NOTA_ENTRADA"))) return;
  if (!EmEdicao(n)) n->Edit();
  n->FieldByName("REGRA_FINANCEIRA_DEVOLUCAO")->SetAsString("R");
  cxDB_RegraFinanceira->SetEnabled(false);
}

void TF_Nota_Entrada_Detalhe::SpeedButton8Click(TObject*) {
  if (!SpeedButton8->Enabled()) return;
  // Whatever the bulletin came to, also refused, the header's sums, total
  // and weights follow the note's items, and its financial rule the
  // bulletins linked.
  auto atualiza = [this] {
    AtualizaValorNota();
    Valor_Total();
    PesoNota();
    AplicaRegraFinanceiraBoletins();
  };
  try {
    AdicionaBoletim();
  } catch (...) {
    // C++ has no finally: the refresh is repeated here and the exception passed on unchanged, so
    // an abort still reaches the caller.
    atualiza();
    throw;
  }
  atualiza();
}

void TF_Nota_Entrada_Detalhe::AdicionaBoletim() {
  TQuery* n = Nota();
  const Variant bo = PesquisaBoletimDevolucao(*n);
  // Nothing chosen: no change is made, though the caller still refreshes the header.
  if (bo.IsNull()) return;
  if (ActiveControl() == DBEdit7 && DBEditServico->CanFocus()) DBEditServico->SetFocus();
  // Checked before the note or the bulletin is touched, so a refusal here needs no undoing and
  // stays outside the try.
  if (!BoletimPossuiItens(bo))
    Recusa("Não foram encontrados itens para este B.O. selecionado ! Favor verificar este B.O. ");
  // Both values are kept before PreencherDados changes them; desfaz writes them back.
  const Variant produtos = n->FieldByName("TOTAL_PRODUTOS")->Value();
  const Variant total = n->FieldByName("VALOR_TOTAL")->Value();
  // Whatever stops the link (a refused save included, whose message was
  // already shown), the note must not keep goods no bulletin backs.
  auto desfaz = [&] {
    DesvinculaBoletim(bo, v_atualiza_boletim);
    // The save may have happened before the failure, so the note may be out of editing and must be
    // reopened for the totals to be written.
    if (!EmEdicao(n)) n->Edit();
    n->FieldByName("TOTAL_PRODUTOS")->SetValue(produtos);
    n->FieldByName("VALOR_TOTAL")->SetValue(total);
  };
  try {
    // Read before the link and the reopening, after which the list would no longer be empty.
    const bool primeiro = Vazio(Q_BO);
    PreencherDados(true, bo);
    // The first bulletin points at a stored note.
    if (primeiro) GravaNotaAntes();
    // The note's number is read after the save, not before it. The link comes next and the list
    // last, so that it shows the new bulletin.
    VinculaBoletim(bo, n->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value(), v_atualiza_boletim);
    Reabre(Q_BO, n->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value());
  } catch (const EAbort&) {
    // EAbort is caught ahead of std::exception so that a refusal already shown does not bring a
    // second message. It is passed on; other errors are reported below and end there.
    desfaz();
    throw;
  } catch (const std::exception& e) {
    desfaz();
    MessageDlg(std::string("Problemas ao adicionar o B.O.! ") + e.what(), mtError, {mbOK});
  }
}

void TF_Nota_Entrada_Detalhe::SpeedButton9Click(TObject*) {
  if (!SpeedButton9->Enabled()) return;
  TQuery* n = Nota();
  const Variant nota = n->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value();
  // With no row to remove the value stays null, and the block below only reads the list again.
  const Variant bo =
      Vazio(Q_BO) ? Variant() : Q_BO->FieldByName("ID_BOLETIM_OCORRENCIA_DEV")->Value();
  try {
    if (!bo.IsNull() &&
        MessageDlg("Deseja excluir o registro selecionado?", mtConfirmation, mbYesNo) == mrYes) {
      // The bulletin is released first and its goods deducted after; answering no skips both.
      DesvinculaBoletim(bo, v_atualiza_boletim);
      PreencherDados(false, bo);
    }
    Reabre(Q_BO, nota);
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& e) {
    // The release was made outside the note's save, so nothing rolls it back: the bulletin is
    // linked again explicitly.
    VinculaBoletim(bo, nota, v_atualiza_boletim);
    MessageDlg(std::string("Problemas ao excluir o B.O.! ") + e.what(), mtError, {mbOK});
  }
  // Runs after the list is settled, so that the rule is forced or freed by the bulletins that
  // remain.
  AplicaRegraFinanceiraBoletins();
}

}  // namespace vorta
