// The "IVA" tab of a company whose tax is inside the price: the rubro is the
// item's tax situation and the IVA rate, base and value are its ICMS fields,
// recomputed by the same routine as the Brazilian taxes.
#include "frame/C_PesquisaGlobal2.h"
#include "frame/ConstroiTela.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"
#include "incoming/U_Nota_Entrada_Detalhe_Item_Novo/Comum.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Fields.h"

namespace vorta {

using namespace item_entrada;

namespace {

constexpr const char* kSqlPesquisaRubro = R"sql(
SELECT Descricao "Descrição", Codigo_situacao_tributaria "Código"
  FROM VORTA_FIS.Situacao_Tributaria
 ORDER BY Descricao
)sql";

}  // namespace

void TF_Nota_Entrada_Detalhe_Item_Novo::CriaIva() {
  TDataSource* ds = detalhe_->DS_Item_Entrada;
  Rotulo(this, "lbRubro", tsIVA, "Rubro");
  DBEditRubro = CampoDB(this, "DBEditRubro", tsIVA, ds, "CODIGO_SITUACAO_TRIBUTARIA");
  B_Rubro = Botao(this, "B_Rubro", tsIVA, "", "Pesquisar Rubro");
  B_Rubro->OnClick = [this](TObject* s) { B_RubroClick(s); };
  LigaF3(DBEditRubro, B_Rubro);
  DBEditRubro->OnEnter = [this](TObject*) {
    sit_trib_Old = Texto(MainTable, "CODIGO_SITUACAO_TRIBUTARIA");
  };
  DBEditRubro->OnExit = [this](TObject* s) { DBEditRubroExit(s); };
  DBText20 = TextoDB(this, "DBText20", tsIVA, ds, "DESCRICAO_SITUACAO_TRIBUTARIA");
  Rotulo(this, "lbInciso", tsIVA, "Inciso");
  DBEditInciso = CampoDB(this, "DBEditInciso", tsIVA, ds, "IVA_INCISO");
  Rotulo(this, "lbCasilla", tsIVA, "Casilla");
  DBEditCasilla = CampoDB(this, "DBEditCasilla", tsIVA, ds, "IVA_CAIXA");
  Rotulo(this, "lbAliquotaIVA", tsIVA, "Alíquota");
  DBEditAliquotaIVA = CampoDB(this, "DBEditAliquotaIVA", tsIVA, ds, "ICMS");
  DBEditAliquotaIVA->OnEnter = [this](TObject*) { aliq_Old = Numero(MainTable, "ICMS"); };
  DBEditAliquotaIVA->OnExit = [this](TObject* s) { DBEditAliquotaIVAExit(s); };
  Rotulo(this, "lbBaseIVA", tsIVA, "Base Cálculo");
  DBEditBaseIVA = CampoDB(this, "DBEditBaseIVA", tsIVA, ds, "BASE_CALCULO_ICMS");
  DBEditBaseIVA->OnEnter = [this](TObject*) { base_Old = Numero(MainTable, "BASE_CALCULO_ICMS"); };
  DBEditBaseIVA->OnExit = [this](TObject* s) { DBEditBaseIVAExit(s); };
  Rotulo(this, "lbImpostoIVA", tsIVA, "Valor Imposto");
  DBEditImpostoIVA = CampoDB(this, "DBEditImpostoIVA", tsIVA, ds, "VALOR_ICMS_NFE");
  DBEditImpostoIVA->OnEnter = [this](TObject*) {
    valor_icms_old = Numero(MainTable, "VALOR_ICMS_NFE");
  };
  DBEditImpostoIVA->OnExit = [this](TObject* s) { DBEditImpostoIVAExit(s); };
}

void TF_Nota_Entrada_Detalhe_Item_Novo::RecalculaIva(bool base, bool valor) {
  // A value computed again is no longer the clerk's.
  if (valor && Numero(MainTable, "LIBERADO_VALOR_ICMS_NFE1") == 1)
    Define(MainTable, "LIBERADO_VALOR_ICMS_NFE1", Variant(0));
  verifica_situacao(Texto(MainTable, "CODIGO_SITUACAO_TRIBUTARIA"),
                    Texto(MainTable, "SITUACAO_TRIBUTARIA_IPI"),
                    Texto(MainTable, "SITUACAO_TRIBUTARIA_PIS"), false, base, valor, false, false,
                    false, false, false, false, false, false);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::B_RubroClick(TObject*) {
  if (DBEditRubro->CanFocus()) DBEditRubro->SetFocus();
  const Variant codigo = PesquisaGlobal2(kSqlPesquisaRubro, 2, pgWordSearch, 1, 1);
  if (codigo.IsNull()) return;
  if (!EmEdicao(MainTable)) MainTable->Edit();
  MainTable->FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->SetValue(codigo);
  DBEditRubroExit(B_Rubro);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEditRubroExit(TObject*) {
  TQuery* item = MainTable;
  if (Trim(DBEditRubro->Text()).empty()) {
    Define(item, "DESCRICAO_SITUACAO_TRIBUTARIA", Variant());
    Abort();
  }
  Define(item, "DESCRICAO_SITUACAO_TRIBUTARIA",
         BuscaValorCampo("Vorta_fis.Situacao_tributaria", "descricao", "codigo_situacao_tributaria",
                         item->FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->Value()));
  sit_trib_New = Texto(item, "CODIGO_SITUACAO_TRIBUTARIA");
  // The observation is the clerk's only where the material's IVA parameters
  // fixed the rate.
  ObservacaoLivrosPelaSituacao(sit_trib_Old, sit_trib_New, !DBEditAliquotaIVA->Enabled());
  // A rubro the material's IVA parameters fixed (inciso closed) recomputes
  // nothing when it stays the same.
  const bool recalcula = sit_trib_Old != sit_trib_New || DBEditInciso->CanFocus();
  RecalculaIva(recalcula, recalcula);
  Valor_Unitario(this);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEditAliquotaIVAExit(TObject*) {
  Valor_Unitario(this);
  aliq_New = Numero(MainTable, "ICMS");
  const bool mudou = aliq_New != aliq_Old;
  RecalculaIva(mudou, mudou);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEditBaseIVAExit(TObject*) {
  base_New = Numero(MainTable, "BASE_CALCULO_ICMS");
  if (base_New != base_Old) {
    RecalculaIva(false, true);
    Define(MainTable, "TRIBUTACAO_ALTERADA_MANUAL", Variant(1));
  } else {
    RecalculaIva(false, false);
  }
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEditImpostoIVAExit(TObject*) {
  valor_icms_new = Numero(MainTable, "VALOR_ICMS_NFE");
  if (valor_icms_new == valor_icms_old) return;
  Define(MainTable, "TRIBUTACAO_ALTERADA_MANUAL", Variant(1));
  // The value typed is released as the ICMS tab's box releases it: the
  // recomputation of the item's codes, which every opening of the item
  // runs, keeps it as typed, as it keeps a typed base.
  Define(MainTable, "LIBERADO_VALOR_ICMS_NFE1", Variant(1));
}

}  // namespace vorta
