// The warehouse that receives an item and its direct application: the
// warehouse must be the company's and hold the material; "Aplicação Direta"
// (consumed at once and spread over cost objects) is only for materials and
// services, and a material's own setting decides it unless an approved
// purchase order of the note covers the material.
#include "frame/C_PesquisaGlobal.h"
#include "frame/C_PesquisaGlobal2.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasTextoSQL.h"
#include "incoming/RegrasMaterialItemEntrada.h"
#include "incoming/U_Nota_Entrada_Detalhe_Item_Novo/Comum.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Fields.h"
#include "platform/ui/Interaction.h"

namespace vorta {

using namespace item_entrada;

namespace {

// Gives a row just when the warehouse belongs to the company and also has a stock record for the
// material. `ativo` comes from that stock record, so a warehouse can be open for one material and
// closed for another.
constexpr const char* kSqlValidaAlmoxarifado = R"sql(
SELECT /*PRG# 1707*/ A.Nome, A.Codigo_Almoxarifado, E.ativo FROM VORTA_MAT.v_Almoxarifado A, vorta_mat.estoque E WHERE codigo_empresa = :codigo_empresa AND A.codigo_almoxarifado = E.codigo_almoxarifado AND E.codigo_material = :codigo_material AND A.codigo_almoxarifado = :codigo_almoxarifado
)sql";

}  // namespace

// The text now in the warehouse field is compared, not the stored code. A mismatch is reported
// through Recusa and not through the result, which is true whenever the method returns.
bool TF_Nota_Entrada_Detalhe_Item_Novo::ValidaNotaAlmoxarifado() {
  const std::string divergencia =
      DivergenciaAlmoxarifadoRecepcao(Nota(), MainTable, DBEdit11->Text());
  if (!divergencia.empty()) Recusa(divergencia, mtError);
  return true;
}

// Unless the setting is 1, the fields stay as they were. Otherwise quantity, unit price and goods
// value are locked or opened together, because Valor_Total_Item and Valor_Unitario_Item derive one
// from the others.
void TF_Nota_Entrada_Detalhe_Item_Novo::verificaBoletimNotaEntrada() {
  if (detalhe_->FsolicitarBoletimOcorrencia != 1) return;
  // The values of a note an occurrence bulletin stands on are the bulletin's.
  const bool comBoletim = detalhe_->Q_BO->Active() && !detalhe_->Q_BO->IsEmpty();
  if (comBoletim)
    MessageDlg(
        "Não é possível alterar o \"Valor Produtos\", pois existe Boletim de Ocorrencia "
        "vinculado na Nota de Entrada ",
        mtWarning, {mbOK});
  for (TDBEdit* e : {DBEdit13, DBEdit3, DBEdit14}) Habilita(e, !comBoletim);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::btnNotaRemessaClick(TObject*) {
  if (!btnNotaRemessa->Enabled()) return;
  if (edtNotaRemessa->CanFocus()) edtNotaRemessa->SetFocus();
  const Variant nota =
      PesquisaNotaRemessaItemEntrada(Nota()->FieldByName("CODIGO_FORNECEDOR")->Value(),
                                     MainTable->FieldByName("CODIGO_MATERIAL")->Value());
  // A search closed without a choice leaves the row as it is, and does not even put it in edit.
  if (nota.IsNull()) return;
  if (!EmEdicao(MainTable)) MainTable->Edit();
  MainTable->FieldByName("NOTA_REMESSA")->SetValue(nota);
  // Called by hand so that a note picked from the search goes through the same handling as one
  // typed in the field.
  edtNotaRemessaExit(edtNotaRemessa);
}

// Returns the warehouse's name, or an empty string once the clerk has been told why it was
// refused. It stops nothing itself: the caller must treat the empty string as a refusal, as
// DBEdit11Exit does.
std::string TF_Nota_Entrada_Detalhe_Item_Novo::ValidaAlmoxarifado(double material, double empresa,
                                                                  double almoxarifado) {
  auto q = AbreQuery(kSqlValidaAlmoxarifado, {{"CODIGO_EMPRESA", Variant(empresa)},
                                              {"CODIGO_MATERIAL", Variant(material)},
                                              {"CODIGO_ALMOXARIFADO", Variant(almoxarifado)}});
  // One missing row stands for two causes, wrong company or no stock record for the material,
  // which is why the message names both.
  if (q->IsEmpty()) {
    MessageDlg("ATENÇÃO: O almoxarifado " + NumeroSQL(almoxarifado) + " não pertence a empresa " +
                   NumeroSQL(empresa) + ", ou não pertence ao material " + NumeroSQL(material) +
                   "! Por favor, verifique! ",
               mtError, {mbOK});
    return "";
  }
  if (Numero(q.get(), "ATIVO") == 0) {
    MessageDlg("Operação não permitida! Almoxarifado " + NumeroSQL(almoxarifado) +
                   " desativado para o Material " + NumeroSQL(material) +
                   "! Verifique o cadastro de Materiais!",
               mtError, {mbOK});
    return "";
  }
  return Texto(q.get(), "NOME");
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit11Exit(TObject*) {
  if (!DBEdit11->Enabled() || DBEdit11->ReadOnly) return;
  TQuery* item = MainTable;
  // A row being inserted is checked against the note's company; a saved one keeps to the company
  // stored with it.
  const double empresa =
      item->State() == dsInsert ? Numero(Nota(), "CODIGO_EMPRESA") : Numero(item, "CODIGO_EMPRESA");
  const double almoxarifado = Numero(item, "CODIGO_ALMOXARIFADO");
  std::string nome;
  // A code of 0 or below is not looked up. It passes as no warehouse, and the name is cleared at
  // the end.
  if (almoxarifado > 0) {
    nome = ValidaAlmoxarifado(Numero(item, "CODIGO_MATERIAL"), empresa, almoxarifado);
    if (nome.empty()) {
      // A refused warehouse shows no name: not the one of the warehouse before.
      if (!EmEdicao(item)) item->Edit();
      Define(item, "NOME_ALMOXARIFADO", Variant());
      if (DBEdit11->CanFocus()) DBEdit11->SetFocus();
      // Has to stay last: the name is cleared and the focus put back before it, since nothing
      // after it in this handler is reached.
      Abort();
    }
  }
  if (!EmEdicao(item)) item->Edit();
  Define(item, "NOME_ALMOXARIFADO", nome.empty() ? Variant() : Variant(nome));
}

void TF_Nota_Entrada_Detalhe_Item_Novo::b_almoxarifadoClick(TObject*) {
  if (DBEdit11->CanFocus()) DBEdit11->SetFocus();
  const Variant codigo =
      PesquisaAlmoxarifadoItemEntrada(MainTable->FieldByName("CODIGO_MATERIAL")->Value(),
                                      Nota()->FieldByName("CODIGO_EMPRESA")->Value());
  // The search opens even when the code is read-only, but the choice is then dropped.
  if (codigo.IsNull() || MainTable->FieldByName("CODIGO_ALMOXARIFADO")->ReadOnly) return;
  if (!EmEdicao(MainTable)) MainTable->Edit();
  MainTable->FieldByName("CODIGO_ALMOXARIFADO")->SetValue(codigo);
  // Validates the picked warehouse and fills in its name, as if the code had been typed.
  DBEdit11Exit(DBEdit11);
}

// Passes its arguments on unchanged apart from wrapping them in Variants; the rule itself lives in
// the called routine.
bool TF_Nota_Entrada_Detalhe_Item_Novo::ExisteOrdemCompraAprovada(double material, double nota) {
  return ExisteOrdemCompraAprovadaItemEntrada(Variant(material), Variant(nota));
}

void TF_Nota_Entrada_Detalhe_Item_Novo::VerificaAplicacaoDireta() {
  VerificaAplicacaoDiretaItem(MainTable, Nota(), cbTipoAplicacao);
}

// Keeps three things in step: the direct application flag, the cost page and the cost rows. A
// saved item that already has cost rows cannot be changed here. Otherwise the page shows when the
// category demands a cost object or the box is ticked, and when neither holds the rows are
// deleted.
void TF_Nota_Entrada_Detalhe_Item_Novo::cbTipoAplicacaoClick(TObject*) {
  TQuery* item = MainTable;
  if (Q_Objeto_Custo_Empenho->Active() && !Q_Objeto_Custo_Empenho->IsEmpty() && Visible() &&
      !Novo) {
    if (!EmEdicao(item)) item->Edit();
    // The flag goes back to 1 before the refusal, so the row still agrees with the cost rows that
    // exist.
    Define(item, "APLICACAO_DIRETA", Variant(1));
    Recusa(
        "Não é possível desabilitar esta opção, pois existe uma ou mais distribuições financeiras relacionadas !",
        mtError);
  }
  // While the form is hidden the box can change without rows being deleted or pages switched; just
  // the final adjustment runs.
  if (Visible()) {
    // Comes before the box is read, because it is handed the same box together with the item and
    // the note.
    VerificaAplicacaoDireta();
    const double exigeObjeto = Numero(Q_Categoria, "OBJETO_CUSTO_ITEM_NOTA_ENTRADA");
    if (exigeObjeto != 0 || cbTipoAplicacao->Checked()) {
      TabSheet2->TabVisible = true;
      TabSheet2Show(TabSheet2);
      // What is consumed at once is described for the books it is charged to.
      if (exigeObjeto == 0) Habilita(DBMemo1, true);
    } else {
      TabSheet2->TabVisible = false;
      Habilita(DBMemo1, false);
      // The cost rows go with the item's transaction: dropping the item
      // brings them back.
      AbreTransacaoItem();
      // The rows are found by note, material and warehouse, so these three fields must still hold
      // the values the rows were saved under.
      ExcluiDistribuicaoItemEntrada(item->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value(),
                                    item->FieldByName("CODIGO_MATERIAL")->Value(),
                                    item->FieldByName("CODIGO_ALMOXARIFADO")->Value());
      // Opened again with the same three keys, so the list no longer shows the deleted rows and
      // the check at the top of this handler sees them gone.
      Reabre(Q_Objeto_Custo_Empenho,
             {{"SEQUENCIAL_NOTA_ENTRADA", item->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value()},
              {"CODIGO_MATERIAL", item->FieldByName("CODIGO_MATERIAL")->Value()},
              {"CODIGO_ALMOXARIFADO", item->FieldByName("CODIGO_ALMOXARIFADO")->Value()}});
    }
  }
  AjustaForm();
}

}  // namespace vorta
