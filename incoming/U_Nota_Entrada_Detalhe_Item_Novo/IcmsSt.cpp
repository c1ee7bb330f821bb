// The "ICMS ST" page: the substitution the item takes a credit of (base,
// rate, reduction, value) or the one retained before it, by format; which
// group is open follows the item's ICMS situation. And which rate-difference
// edits the item's CFOP opens: only an entry from another state owes DIFAL.
#include "frame/ConstroiTela.h"
#include "frame/FonteDados.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasNovaQuery.h"
#include "incoming/U_Nota_Entrada_Detalhe_Item_Novo/Comum.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Fields.h"

namespace vorta {

using namespace item_entrada;

namespace {

// An empty choice first, then the formats.
constexpr const char* kSqlFormatos = R"sql(
SELECT CODIGO, DESCRICAO
  FROM (SELECT NULL CODIGO, ' ' DESCRICAO, 0 ORDEM FROM DUAL
        UNION ALL
        SELECT F.CODIGO, F.DESCRICAO, 1 ORDEM FROM VORTA_FIS.VW_FORMATO_ICMS_ST_RETIDO F)
 ORDER BY ORDEM, CODIGO
)sql";

constexpr const char* kSqlTipoNatureza = R"sql(
SELECT N.TIPO_NATUREZA FROM VORTA_MAT.NATUREZA_OPERACAO N WHERE N.CODIGO_NATUREZA_OPERACAO = :CFOP
)sql";

// The formats that keep the retained substitution's figures.
bool FormatoRetido(double formato) { return formato == 1 || formato == 2; }

}  // namespace

void TF_Nota_Entrada_Detalhe_Item_Novo::CriaIcmsSt() {
  TDataSource* ds = detalhe_->DS_Item_Entrada;
  auto campo = [&](const char* nome, TWinControl* pai, const char* titulo, const char* f) {
    Rotulo(this, std::string("lb") + nome, pai, titulo);
    return CampoDB(this, nome, pai, ds, f);
  };
  gbAproveitamentoICMSST =
      Grupo(this, "gbAproveitamentoICMSST", tsICMSST, "Aproveitamento de Crédito");
  DbEdtBaseAproveitamentoICMSST = campo("DbEdtBaseAproveitamentoICMSST", gbAproveitamentoICMSST,
                                        "Base Cálculo", "BASE_CALCULO_ICMS_ST");
  DbEdtAliquotaAproveitamentoICMSST = campo("DbEdtAliquotaAproveitamentoICMSST",
                                            gbAproveitamentoICMSST, "Alíquota", "ALIQUOTA_ICMS_ST");
  DbEdtReducaoAproveitamentoICMSST =
      campo("DbEdtReducaoAproveitamentoICMSST", gbAproveitamentoICMSST, "% Redução",
            "ALIQUOTA_REDUCAO_ICMS_ST");
  DbEdtValorAproveitamentoICMSST =
      campo("DbEdtValorAproveitamentoICMSST", gbAproveitamentoICMSST, "Valor", "VALOR_ICMS_ST");

  gbSemAproveitamentoICMSST =
      Grupo(this, "gbSemAproveitamentoICMSST", tsICMSST, "Sem Aproveitamento de Crédito");
  Q_FormatoICMSSTRetido = QueryDaTela(this, "Q_FormatoICMSSTRetido", kSqlFormatos);
  DS_FormatoICMSSTRetido = FonteDe(this, "DS_FormatoICMSSTRetido", Q_FormatoICMSSTRetido);
  Rotulo(this, "lbFormatoICMSST", gbSemAproveitamentoICMSST, "Formato");
  DBLCBFormatoICMSST =
      make<TDBLookupComboBox>(this, "DBLCBFormatoICMSST", gbSemAproveitamentoICMSST);
  DBLCBFormatoICMSST->ListSource = DS_FormatoICMSSTRetido;
  DBLCBFormatoICMSST->KeyField = "CODIGO";
  DBLCBFormatoICMSST->ListField = "DESCRICAO";
  DBLCBFormatoICMSST->bind(ds, "FORMATO_ICMS_ST_RETIDO");
  DBLCBFormatoICMSST->OnCloseUp = [this](TObject* s) { DBLCBFormatoICMSSTCloseUp(s); };
  DbEdtBaseSAproveitamentoICMSST =
      campo("DbEdtBaseSAproveitamentoICMSST", gbSemAproveitamentoICMSST, "Base Cálculo",
            "BASE_CALCULO_ICMS_ST_RETIDO");
  DbEdtAliquotaSAproveitamentoICMSST =
      campo("DbEdtAliquotaSAproveitamentoICMSST", gbSemAproveitamentoICMSST, "Alíquota",
            "ALIQUOTA_ICMS_ST_RETIDO");
  DbEdtReducaoSAproveitamentoICMSST =
      campo("DbEdtReducaoSAproveitamentoICMSST", gbSemAproveitamentoICMSST, "% Redução",
            "ALIQUOTA_RED_ICMS_ST_RETIDO");
  DbEdtValorSAproveitamentoICMSST =
      campo("DbEdtValorSAproveitamentoICMSST", gbSemAproveitamentoICMSST, "Valor",
            "VALOR_ICMS_ST_RETIDO");
  for (TDBEdit* e : {DbEdtValorSAproveitamentoICMSST, DbEdtValorAproveitamentoICMSST})
    e->OnExit = [this](TObject* s) { DbEdtValorSAproveitamentoICMSSTExit(s); };
}

void TF_Nota_Entrada_Detalhe_Item_Novo::HabilitaIcmsSt(int substituicao) {
  TQuery* item = MainTable;
  const bool comCredito = substituicao == 1;
  gbAproveitamentoICMSST->SetEnabled(comCredito);
  for (TDBEdit* e : {DbEdtBaseAproveitamentoICMSST, DbEdtValorAproveitamentoICMSST})
    Habilita(e, comCredito);
  // Automatic rules give the rates: the clerk does not type them then.
  if (!vImpostoEntradaAutomatico)
    for (TDBEdit* e : {DbEdtAliquotaAproveitamentoICMSST, DbEdtReducaoAproveitamentoICMSST})
      Habilita(e, comCredito);
  gbSemAproveitamentoICMSST->SetEnabled(!comCredito);
  DBLCBFormatoICMSST->SetEnabled(!comCredito);
  if (comCredito) {
    for (TDBEdit* e : {DbEdtBaseSAproveitamentoICMSST, DbEdtAliquotaSAproveitamentoICMSST,
                       DbEdtReducaoSAproveitamentoICMSST, DbEdtValorSAproveitamentoICMSST})
      Habilita(e, false);
    Define(item, "FORMATO_ICMS_ST_RETIDO", Variant());
    for (const char* f :
         {"BASE_CALCULO_ICMS_ST_RETIDO", "ALIQUOTA_ICMS_ST_RETIDO", "ALIQUOTA_RED_ICMS_ST_RETIDO"})
      Define(item, f, Variant(0));
    return;
  }
  for (const char* f : {"BASE_CALCULO_ICMS_ST", "ALIQUOTA_ICMS_ST", "ALIQUOTA_REDUCAO_ICMS_ST"})
    Define(item, f, Variant(0));
  Habilita(DbEdtValorSAproveitamentoICMSST, true);
  const bool retido = FormatoRetido(Numero(item, "FORMATO_ICMS_ST_RETIDO"));
  for (TDBEdit* e : {DbEdtBaseSAproveitamentoICMSST, DbEdtAliquotaSAproveitamentoICMSST,
                     DbEdtReducaoSAproveitamentoICMSST})
    Habilita(e, retido);
  if (retido) {
    if (Numero(item, "VALOR_ICMS_ST_RETIDO") == 0) Define(item, "VALOR_ICMS_ST", Variant(0));
  } else {
    Habilita(DbEdtValorSAproveitamentoICMSST, false);
  }
}

void TF_Nota_Entrada_Detalhe_Item_Novo::HabilitaDiferencialPorCfop() {
  std::string tipo;
  if (!MainTable->FieldByName("CODIGO_NATUREZA_OPERACAO")->IsNull())
    tipo = Texto(AbreQuery(kSqlTipoNatureza,
                           {{"CFOP", MainTable->FieldByName("CODIGO_NATUREZA_OPERACAO")->Value()}})
                     .get(),
                 "TIPO_NATUREZA");
  const bool foraDoEstado = tipo == "FE";
  if (!vImpostoEntradaAutomatico) {
    Habilita(DBEdit45, false);
    Habilita(DBEdit37, foraDoEstado);
    Habilita(Edt_AliquotaEstadoOrigem, foraDoEstado);
  }
  Habilita(DBEditBASEDIFERENCIAL, foraDoEstado);
  CKLIBERABASEDIF->SetEnabled(foraDoEstado);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DbEdtValorSAproveitamentoICMSSTExit(TObject*) {
  if (FormatoRetido(Numero(MainTable, "FORMATO_ICMS_ST_RETIDO")))
    Define(MainTable, "VALOR_ICMS_ST", MainTable->FieldByName("VALOR_ICMS_ST_RETIDO")->Value());
  Valor_Total(this);
  Valor_Unitario(this);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBLCBFormatoICMSSTCloseUp(TObject* Sender) {
  // The choice is the item's format from the moment it is made.
  Define(MainTable, "FORMATO_ICMS_ST_RETIDO", DBLCBFormatoICMSST->KeyValue());
  verifica_situacao(Texto(MainTable, "CODIGO_SITUACAO_TRIBUTARIA"),
                    Texto(MainTable, "SITUACAO_TRIBUTARIA_IPI"),
                    Texto(MainTable, "SITUACAO_TRIBUTARIA_PIS"), false, false, false, false, false,
                    false, false, false, false, false, false);
  DbEdtValorSAproveitamentoICMSSTExit(Sender);
}

}  // namespace vorta
