// The material of an item: leaving the material code checks it and copies
// the material's name, units, fiscal classification and flags into the
// item, proposes the purchase unit and the warehouse and applies the
// company's automatic cost discount; the material can also be picked in the
// search or through the supplier's own product code.
#include "frame/C_PesquisaGlobal2.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasDataSet.h"
#include "frame/RotinasTextoNumero.h"
#include "frame/RotinasTextoSQL.h"
#include "incoming/RegrasMaterialItemEntrada.h"
#include "incoming/U_Nota_Entrada_Detalhe_Item_Novo/Comum.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Fields.h"
#include "platform/ui/Interaction.h"

namespace vorta {

using namespace item_entrada;

void TF_Nota_Entrada_Detalhe_Item_Novo::AplicaParametrosIva(const std::string& material) {
  if (!AplicaParametrosIvaItem(MainTable, material, DBEdit1)) return;
  // The recomputation keeps a rate only under a taxed type, and reads the
  // type the item carried before: on a new item none, which would take away
  // the material's rate where the clerk cannot type it back. The rubro just
  // copied is the one that decides.
  Define(
      MainTable, "CODIGO_TIPO_TRIBUTACAO",
      Variant(ValorOuZero(BuscaValorCampo(
          "VORTA_FIS.SITUACAO_TRIBUTARIA", "CODIGO_TIPO_TRIBUTACAO", "CODIGO_SITUACAO_TRIBUTARIA",
          MainTable->FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->Value()))));
  DBEdit18Exit(DBEdit18);
  DBEditRubroExit(DBEditRubro);
  for (TWinControl* c :
       std::initializer_list<TWinControl*>{DBEdit18, DBEditRubro, DBEditInciso, DBEditCasilla,
                                           DBEditBaseIVA, DBEditAliquotaIVA, DBEditImpostoIVA})
    Habilita(c, false);
  for (TSpeedButton* b : {b_cfop, B_Rubro}) b->SetEnabled(false);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit1Exit(TObject*) {
  TQuery* item = MainTable;
  TQuery* nota = Nota();
  const std::string codigo = Texto(item, "CODIGO_MATERIAL");
  if (!codigo.empty() && RegistroAlterado(item)) {
    auto material =
        MaterialItemEntrada(Variant(codigo), nota->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value());
    if (material->IsEmpty())
      Recusa("Código Informado não é um material cadastrado!", mtError, DBEdit1);
    if (Texto(material.get(), "SITUACAO") == "B")
      MessageDlg("Código informado pertence a um material Bloqueado, verifique!", mtInformation,
                 {mbOK});

    const bool comBoletim = detalhe_->Q_BO->Active() && !detalhe_->Q_BO->IsEmpty() &&
                            Numero(detalhe_->Q_BO, "ID_BOLETIM_OCORRENCIA_DEV") > 0;
    Define(item, "NOME_MATERIAL", Variant(NomeMaterialItemEntrada(material.get(), comBoletim)));
    Define(item, "UNIDADE_ENTRADA", material->FieldByName("CODIGO_UNIDADE_MEDIDA")->Value());
    Define(item, "DESC_UNIDADE_ENTRADA", material->FieldByName("DESC_UNIDADE_ENTRADA")->Value());
    for (const char* campo : {"DESTACA_IPI_BASE_CALCULO_ICMS", "CODIGO_NCM", "NCM",
                              "POSSUI_COMPOSICAO", "ID_CLASSIFICACAO_FISCAL"})
      Define(item, campo, material->FieldByName(campo)->Value());
    // A material made of others comes in fractions of a box.
    if (TField* caixas = item->FindField("QUANTIDADE_CAIXA"))
      caixas->DisplayFormat = Numero(material.get(), "POSSUI_COMPOSICAO") != 0 ? ",0.00" : ",0";

    const Variant unidade =
        UnidadeCompraItemEntrada(nota->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value(), codigo);
    if (Texto(item, "CODIGO_UNIDADE_MEDIDA").empty() && !unidade.IsNull())
      Define(item, "CODIGO_UNIDADE_MEDIDA", unidade);
    Reabre(Q_Unidade, {{"CODIGO_MATERIAL", Variant(codigo)}});

    const Variant empresa = nota->FieldByName("CODIGO_EMPRESA")->Value();
    if (item->State() == dsInsert && TextoParaValor(codigo, 0) != 0) {
      const Variant almoxarifado = AlmoxarifadoPadraoItemEntrada(empresa, Variant(codigo));
      if (Trim(almoxarifado.AsString()).empty())
        Recusa("Este material não possui almoxarifado !", mtError, DBEdit1);
      Define(item, "CODIGO_ALMOXARIFADO", almoxarifado);
      DBEdit11Exit(DBEdit11);

      if (const auto desconto = DescontoCustoItemEntrada(empresa, Variant(codigo)))
        Define(item, "PERCENTUAL_DESCONTO", Variant(*desconto));
    }

    if (ValorOuZero(ValorConfiguracao("CODIGO_PAIS_EMPRESA")) == 5860) AplicaParametrosIva(codigo);

    if (Numero(nota, "TRANSFERENCIA") == 0) {
      const std::string lotes = Texto(material.get(), "UTILIZA_LOTE_VALIDADE");
      TabLoteValidade->TabVisible = lotes == "S";
      Define(item, "UTILIZA_LOTE_VALIDADE", Variant(lotes));
      if (Texto(material.get(), "TIPO_MATERIAL") == "S")
        Define(item, "APLICACAO_DIRETA", Variant(1));
      cbTipoAplicacao->SetEnabled(Numero(item, "APLICACAO_DIRETA") != 1);
    }
  }

  // The automatic rules decide the item's taxes; a missing rule keeps the
  // clerk on the material.
  if (EmEdicao(item) && !Trim(DBEdit1->Text()).empty() && !AplicaRegrasImpostoEntrada()) Abort();

  VerificaAplicacaoDireta();
  AjustaForm();
  if (item->State() == dsInsert && TabSheet2->TabVisible) PageControl1->SetActivePage(TabSheet2);
  ValorUnitarioAntigo = Numero(item, "VALOR_UNITARIO");
  AtualizaDiferencialAliquota();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::b_fornecedorClick(TObject*) {
  if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
  const Variant codigo =
      PesquisaMaterialItemEntrada(Numero(Nota(), "CODIGO_FORNECEDOR"),
                                  Numero(Q_Categoria, "SOLICITAR_BOLETIM_OCORRENCIA") == 1);
  if (codigo.IsNull() || MainTable->FieldByName("CODIGO_MATERIAL")->ReadOnly) return;
  if (!EmEdicao(MainTable)) MainTable->Edit();
  MainTable->FieldByName("CODIGO_MATERIAL")->SetValue(codigo);
  DBEdit1Exit(DBEdit1);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::Edit1Exit(TObject*) {
  const std::string codigoFornecedor = Trim(Edit1->Text());
  if (codigoFornecedor.empty()) return;
  TQuery* item = MainTable;
  TQuery* nota = Nota();
  if (MaterialDoFornecedorNoItem(item, nota, codigoFornecedor)) {
    // The material is known: the clerk goes on with the quantities.
    TWinControl* quantidade = DBEdit19->Visible() ? static_cast<TWinControl*>(DBEdit19) : DBEdit13;
    if (quantidade->CanFocus()) quantidade->SetFocus();
  } else {
    MessageDlg("Código Material Fornecedor não Cadastrado !", mtError, {mbOK});
    if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
  }
  // The current material's units are refreshed whatever the code gave.
  const std::string codigo = Texto(item, "CODIGO_MATERIAL");
  if (codigo.empty()) return;
  auto material = MaterialItemEntrada(Variant(codigo), Variant());
  if (!material->IsEmpty()) {
    Define(item, "UNIDADE_ENTRADA", material->FieldByName("CODIGO_UNIDADE_MEDIDA")->Value());
    Define(item, "DESC_UNIDADE_ENTRADA", material->FieldByName("DESC_UNIDADE_ENTRADA")->Value());
  }
  const Variant unidade =
      UnidadeCompraItemEntrada(nota->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value(), codigo);
  if (Texto(item, "CODIGO_UNIDADE_MEDIDA").empty() && !unidade.IsNull())
    Define(item, "CODIGO_UNIDADE_MEDIDA", unidade);
  Reabre(Q_Unidade, {{"CODIGO_MATERIAL", Variant(codigo)}});
  // A new item is received where the material is kept; the item's checks
  // before it is stored judge that warehouse as any other.
  if (item->State() == dsInsert && TextoParaValor(codigo, 0) != 0) {
    if (material->IsEmpty()) Recusa("Este material não possui almoxarifado !", mtError, DBEdit1);
    Define(item, "CODIGO_ALMOXARIFADO", material->FieldByName("CODIGO_ALMOXARIFADO")->Value());
  }
}

}  // namespace vorta
