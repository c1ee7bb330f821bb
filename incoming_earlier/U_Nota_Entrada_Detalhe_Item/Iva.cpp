// The "IVA" page of a company abroad on the earlier item form: the rubro is
// the item's ICMS situation and the IVA rate, base and amount are its ICMS
// fields, recomputed by the same request as the ICMS page; "Inciso" and
// "Casilla" are two free codes of the item.
#include "frame/C_PesquisaGlobal2.h"
#include "frame/ConstroiTela.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"
#include "incoming_earlier/U_Nota_Entrada_Detalhe_Item.h"
#include "incoming_earlier/U_Nota_Entrada_Detalhe_Item/Tributos.h"
#include "platform/core/Exceptions.h"

namespace vorta {

using namespace tributos_item;

namespace {

constexpr const char* kSqlPesquisaRubro = R"sql(
SELECT /*PRG #1757*/ Descricao "Descrição", Codigo_situacao_tributaria "Código"
  FROM VORTA_FIS.Situacao_Tributaria
 ORDER BY Descricao
)sql";

}  // namespace

void TF_Nota_Entrada_Detalhe_Item::ConstroiIva(TDataSource* ds) {
  auto campo = [&](const char* nome, const char* coluna, const char* rotulo) {
    TDBEdit* e = CampoDB(this, nome, tsIVA, ds, coluna);
    RotuloDe(this, std::string("lbl") + nome, e, rotulo);
    return e;
  };
  DBEditRubro = campo("DBEditRubro", "CODIGO_SITUACAO_TRIBUTARIA", "Rubro");
  B_Rubro = Botao(this, "B_Rubro", tsIVA, "", "Pesquisar Rubro");
  B_Rubro->OnClick = [this](TObject* s) { B_RubroClick(s); };
  LigaF3(DBEditRubro, B_Rubro);
  DBText20 = TextoDB(this, "DBText20", tsIVA, ds, "DESCRICAO_SITUACAO_TRIBUTARIA");
  DBEditAliquotaIVA = campo("DBEditAliquotaIVA", "ICMS", "Alíquota");
  DBEditBaseIVA = campo("DBEditBaseIVA", "BASE_CALCULO_ICMS", "Base Cálculo");
  DBEditImpostoIVA = campo("DBEditImpostoIVA", "VALOR_ICMS_NFE", "Valor Imposto");
  DBEditInciso = campo("DBEditInciso", "IVA_INCISO", "Inciso");
  DBEditCasilla = campo("DBEditCasilla", "IVA_CAIXA", "Casilla");

  DBEditRubro->OnEnter = [this](TObject*) {
    sit_trib_Old = T(MainTable, "CODIGO_SITUACAO_TRIBUTARIA");
  };
  DBEditRubro->OnExit = [this](TObject* s) { DBEditRubroExit(s); };
  DBEditAliquotaIVA->OnEnter = [this](TObject*) { aliq_Old = N(MainTable, "ICMS"); };
  DBEditAliquotaIVA->OnExit = [this](TObject* s) { DBEditAliquotaIVAExit(s); };
  DBEditBaseIVA->OnEnter = [this](TObject*) { base_Old = N(MainTable, "BASE_CALCULO_ICMS"); };
  DBEditBaseIVA->OnExit = [this](TObject* s) { DBEditBaseIVAExit(s); };
  DBEditImpostoIVA->OnEnter = [this](TObject*) { valor_icms_old = N(MainTable, "VALOR_ICMS_NFE"); };
  DBEditImpostoIVA->OnExit = [this](TObject* s) { DBEditImpostoIVAExit(s); };
}

void TF_Nota_Entrada_Detalhe_Item::B_RubroClick(TObject*) {
  if (DBEditRubro->CanFocus()) DBEditRubro->SetFocus();
  const Variant codigo = PesquisaGlobal2(kSqlPesquisaRubro, 2, pgWordSearch, 1, 1);
  if (codigo.IsNull()) return;
  if (!EmEdicao(MainTable)) MainTable->Edit();
  Define(MainTable, "CODIGO_SITUACAO_TRIBUTARIA", codigo);
  DBEditRubroExit(B_Rubro);
}

void TF_Nota_Entrada_Detalhe_Item::DBEditRubroExit(TObject*) {
  TQuery* item = MainTable;
  if (Trim(DBEditRubro->Text()).empty()) {
    Define(item, "DESCRICAO_SITUACAO_TRIBUTARIA", Variant());
    Abort();
  }
  Define(item, "DESCRICAO_SITUACAO_TRIBUTARIA",
         Variant(BuscaValorCampo("VORTA_FIS.SITUACAO_TRIBUTARIA", "DESCRICAO",
                                 "CODIGO_SITUACAO_TRIBUTARIA",
                                 item->FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->Value())
                     .AsString()));
  sit_trib_New = T(item, "CODIGO_SITUACAO_TRIBUTARIA");
  auto tipo = [](const std::string& rubro) {
    return BuscaValorCampo("VORTA_FIS.SITUACAO_TRIBUTARIA", "CODIGO_TIPO_TRIBUTACAO",
                           "CODIGO_SITUACAO_TRIBUTARIA", Variant(rubro));
  };
  const bool mudou = sit_trib_Old != sit_trib_New;
  const Variant tipoNovo = tipo(sit_trib_New);
  // The books' observation weighs the old rubro's type against the new one.
  const int tipoAnterior =
      mudou && !sit_trib_Old.empty() ? static_cast<int>(ValorOuZero(tipo(sit_trib_Old))) : 0;
  AplicaObservacaoLivros(DBEditAliquotaIVA, sit_trib_Old, tipoAnterior,
                         static_cast<int>(ValorOuZero(tipoNovo)), mudou);
  // The recomputation weighs the tax by the item's stored tax type; a new
  // rubro's own type goes first, or the rate it came with (the material's
  // IVA parameters) would be cleared by the type of the rubro it replaced.
  if (mudou) Define(item, "CODIGO_TIPO_TRIBUTACAO", tipoNovo);
  // On the visible page the inciso is open, so leaving the rubro always
  // rebuilds base and tax; a rubro left alone while hidden does not.
  const bool recalcula = mudou || DBEditInciso->CanFocus();
  RecalculaTributos(recalcula, recalcula, false, false, false);
  Valor_Unitario(this);
}

void TF_Nota_Entrada_Detalhe_Item::DBEditAliquotaIVAExit(TObject*) {
  Valor_Unitario(this);
  aliq_New = N(MainTable, "ICMS");
  const bool mudou = aliq_New != aliq_Old;
  RecalculaTributos(mudou, mudou, false, false, false);
}

void TF_Nota_Entrada_Detalhe_Item::DBEditBaseIVAExit(TObject*) {
  base_New = N(MainTable, "BASE_CALCULO_ICMS");
  if (base_New != base_Old) {
    RecalculaTributos(false, true, false, false, false);
    Define(MainTable, "TRIBUTACAO_ALTERADA_MANUAL", Variant(1));
  } else {
    RecalculaTributos(false, false, false, false, false);
  }
}

void TF_Nota_Entrada_Detalhe_Item::DBEditImpostoIVAExit(TObject*) {
  valor_icms_new = N(MainTable, "VALOR_ICMS_NFE");
  if (valor_icms_new != valor_icms_old) Define(MainTable, "TRIBUTACAO_ALTERADA_MANUAL", Variant(1));
}

}  // namespace vorta
