// The cattle purchase orders and the fuel supply orders a note covers,
// each in its group of the header. Both links are written at once, outside
// the note's own save, after the note is stored.
#include <string>

#include "frame/BotoesToolBar.h"
#include "frame/C_PesquisaGlobal5.h"
#include "frame/ConstroiTela.h"
#include "frame/Rotinas.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasSequencia.h"
#include "frame/RotinasTexto.h"
#include "frame/RotinasTextoSQL.h"
#include "incoming/OrdensGadoAbastecimentoNotaEntrada.h"
#include "incoming/U_Nota_Entrada_Detalhe_Novo/Comum.h"
#include "platform/core/ScopeExit.h"
#include "platform/db/Fields.h"
#include "platform/ui/Interaction.h"

namespace vorta {

using namespace detalhe_entrada;

namespace {

// The search dialog takes a statement: the note and its supplier, numbers
// read from the note, are written in where the statement names them.
std::string ComNumero(std::string sql, const std::string& marca, const Variant& valor) {
  return SubstituiTexto(sql, marca, NumeroSQL(ValorOuZero(valor)));
}

}  // namespace

void TF_Nota_Entrada_Detalhe_Novo::CriaOrdensGadoAbastecimento() {
  qryOrdCompAnimais->SQL.SetText(kSqlOrdensGado);
  qryOrdCompAnimais->CachedUpdates = false;
  Upd_OrdCompAnimais->InsertSQL.SetText(kSqlInsereOrdemGado);
  Upd_OrdCompAnimais->ModifySQL.SetText(kSqlAlteraOrdemGado);
  Upd_OrdCompAnimais->DeleteSQL.SetText(kSqlExcluiOrdemGado);
  qryOrdCompAnimais->AfterOpen = [](TDataSet& d) {
    d.FieldByName("VALOR_TOTAL")->DisplayFormat = "###,###,##0.00";
  };
  view_OrdCompAnimais->DataController.SetDataSource(DS_OrdCompAnimais);
  Coluna(view_OrdCompAnimais, "ID_ORDEM_COMPRA_GADO", "Núumero");
  Coluna(view_OrdCompAnimais, "PECUARISTA", "Pecuarista");
  Coluna(view_OrdCompAnimais, "PROPRIEDADE", "Propriedade");
  Coluna(view_OrdCompAnimais, "VALOR_TOTAL", "Valor Total");

  Q_OrdemAbastecimento->SQL.SetText(kSqlOrdensAbastecimento);
  Q_OrdemAbastecimento->AfterOpen = [](TDataSet& d) {
    d.FieldByName("CODIGO_ORDEM_ABASTECIMENTO")->DisplayFormat = "#00000";
  };
  view_OrdemAbastecimento->DataController.SetDataSource(DS_OrdemAbastecimento);
  Coluna(view_OrdemAbastecimento, "CODIGO_ORDEM_ABASTECIMENTO", "Abastecimento");
  Coluna(view_OrdemAbastecimento, "ID_CTE_VIAGEM", "Viagem");
  Coluna(view_OrdemAbastecimento, "DATA_EMISSAO", "Data Emissão");

  // Each grid's menu presses its group's buttons; a cattle link is never
  // changed, so its "Modifica" is there but off.
  auto* gado = make<TPopupMenu>(this, "PopupOrdCompAnimais");
  ItemMenu(this, gado, "AdicionaOrdCompAnimais1", "Adiciona", "Ins",
           [this](TObject*) { PressionaBotao(btnAdicionaOc); });
  TMenuItem* modifica = ItemMenu(this, gado, "ModificaOrdCompAnimais1", "Modifica", "Enter");
  modifica->Visible = false;
  modifica->Enabled = false;
  ItemMenu(this, gado, "ExcluiOrdCompAnimais1", "Exclui", "Ctrl+Del",
           [this](TObject*) { PressionaBotao(btnExcluiOc); });
  grd_OrdCompAnimais->PopupMenu = gado;
  auto* abastecimento = make<TPopupMenu>(this, "PopupOrdemAbastecimento");
  ItemMenu(this, abastecimento, "AdicionaOrdemAbastecimento1", "Adiciona", "Ins",
           [this](TObject*) { PressionaBotao(btnAdicionaOrdemAbastecimento); });
  ItemMenu(this, abastecimento, "ExcluiOrdemAbastecimento1", "Exclui", "Ctrl+Del",
           [this](TObject*) { PressionaBotao(btnExcluiOrdemAbastecimento); });
  grd_OrdemAbastecimento->PopupMenu = abastecimento;
}

void TF_Nota_Entrada_Detalhe_Novo::btnAdicionaOcClick(TObject*) {
  if (!btnAdicionaOc->Enabled()) return;
  TQuery* n = Nota();
  // The first order can only be added to a stored note, which the header
  // rules would refuse for lacking one.
  EditaNota(n);
  valida_ordem_compra_animais = false;
  try {
    Grava();
  } catch (...) {
    valida_ordem_compra_animais = true;
    throw;
  }
  valida_ordem_compra_animais = true;
  EditaNota(n);
  const Variant nota = n->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value();
  const Variant ordem =
      F_PesquisaGlobal5->Open(ComNumero(kSqlPesquisaOrdensGado, ":SEQUENCIAL_NOTA_ENTRADA", nota),
                              1, "", pgWordSearch, 1 /* Iniciado */, 4 /* Pecuarista */);
  if (!ordem.IsNull()) {
    if (!qryOrdCompAnimais->Active())
      Reabre(qryOrdCompAnimais, {{"SEQUENCIAL_NOTA_ENTRADA", nota}});
    qryOrdCompAnimais->Append();
    qryOrdCompAnimais->FieldByName("ID_NOTA_ENTRADA_ORD_COMP_GADO")
        ->SetValue(Variant(ProximoSequencial("VORTA_MAT.SQ_NOTA_ENTRADA_ORD_COMP_GADO")));
    qryOrdCompAnimais->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->SetValue(nota);
    qryOrdCompAnimais->FieldByName("ID_ORDEM_COMPRA_GADO")->SetValue(ordem);
    qryOrdCompAnimais->Post();
  }
  Reabre(qryOrdCompAnimais, {{"SEQUENCIAL_NOTA_ENTRADA", nota}});
}

void TF_Nota_Entrada_Detalhe_Novo::btnExcluiOcClick(TObject*) {
  if (!btnExcluiOc->Enabled() || Vazio(qryOrdCompAnimais)) return;
  if (MessageDlg("Deseja excluir registro?", mtConfirmation, mbYesNo) != mrYes) return;
  qryOrdCompAnimais->Delete();
}

void TF_Nota_Entrada_Detalhe_Novo::btnAdicionaOrdemAbastecimentoClick(TObject*) {
  if (!btnAdicionaOrdemAbastecimento->Enabled()) return;
  TQuery* n = Nota();
  EditaNota(n);
  Grava();
  EditaNota(n);
  const Variant nota = n->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value();
  const Variant ordem =
      F_PesquisaGlobal5->Open(ComNumero(kSqlPesquisaAbastecimentos, ":CODIGO_FORNECEDOR",
                                        n->FieldByName("CODIGO_FORNECEDOR")->Value()),
                              1, "", pgWordSearch, 1, 1);
  // The list is read again however the statement ends.
  ScopeExit reabre([&] { Reabre(Q_OrdemAbastecimento, {{"SEQUENCIAL_NOTA_ENTRADA", nota}}); });
  if (!ordem.IsNull())
    ExecutaSQL(kSqlVinculaAbastecimento,
               {{"SEQUENCIAL_NOTA_ENTRADA", nota},
                {"CODIGO_ORDEM_ABASTECIMENTO", ordem},
                {"CODIGO_FORNECEDOR", n->FieldByName("CODIGO_FORNECEDOR")->Value()}});
}

void TF_Nota_Entrada_Detalhe_Novo::btnExcluiOrdemAbastecimentoClick(TObject*) {
  if (!btnExcluiOrdemAbastecimento->Enabled() || Vazio(Q_OrdemAbastecimento)) return;
  if (MessageDlg("Deseja remover a Ordem de Abastecimento selecionada?", mtConfirmation, mbYesNo) !=
      mrYes)
    return;
  const Variant nota = Nota()->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value();
  ScopeExit reabre([&] { Reabre(Q_OrdemAbastecimento, {{"SEQUENCIAL_NOTA_ENTRADA", nota}}); });
  ExecutaSQL(kSqlDesvinculaAbastecimento,
             {{"ID_CTE_VIAGEM_ABASTECIMENTO",
               Q_OrdemAbastecimento->FieldByName("ID_CTE_VIAGEM_ABASTECIMENTO")->Value()}});
}

}  // namespace vorta
