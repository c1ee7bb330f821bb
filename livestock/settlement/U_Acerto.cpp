/*
 * Lists the settlements of one purchase order in a read-only grid and opens the chosen one in the
 * detail screen. FIdOrdemCompraGado must be set before the table opens, because the before-open
 * handler binds it to the query. Showing the form then loads the parameters of the order's
 * company, which the payment form screen reads through F_Acerto. The constructor sets F_Acerto
 * before it makes the detail, whose own constructor takes its data source from that pointer.
 */
#include "frame/RotinasSessao.h"
#include "livestock/settlement/U_Acerto.h"

#include "frame/RotinasNovaQuery.h"
#include "livestock/settlement/U_AcertoDetalhe.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

TF_Acerto* F_Acerto = nullptr;

namespace {

// The order's fiscal settlements with their seller, farm, note and ICMS
// demonstration, and the IRRF and CSLL of their note.
const char* const kSqlAcertos = R"sql(
SELECT /*PRG# 7346*/ DISTINCT A.ID_ACERTO, A.ID_ORDEM_COMPRA_GADO, A.DATA, A.USUARIO,
       A.ID_PROPRIEDADE_RURAL, A.SEQUENCIAL_NOTA_ENTRADA, E.CODIGO_ENTIDADE, E.NOME PROPRIETARIO,
       PR.INSCRICAO_PRODUTOR, PR.DESCRICAO, NE.NOTA_ENTRADA, NE.SITUACAO, A.VALOR_BRUTO,
       A.ICMS_ORIGEM, A.ALIQUOTA_FUNRURAL, A.VALOR_ADIANTAMENTO, A.VALOR_FUNRURAL,
       A.VALOR_LIQUIDO, A.VALOR_DESPESAS, A.ENCERRADO, A.SITUACAO_ACERTO, A.CANCELADO,
       C.COMPRA_TRANSFERENCIA, C.CODIGO_EMPRESA "Empresa",
       SUBSTR(VORTA_PEC.PKG_LOTE_ABATE.NOTAS_FISCAIS(L.ID_LOTE_ABATE), 1, 70) "NFP",
       A.VALOR_LIQUIDO "Valor Total",
       CASE WHEN EXISTS (SELECT 1 FROM VORTA_PEC.ACERTO_LOTE AL WHERE AL.ID_ACERTO = A.ID_ACERTO)
            THEN 0 ELSE 1 END DEVOLUCAO,
       A.DATA_ICMS, A.CIDADE_ICMS, A.ESPECIE_ICMS, A.SERIE_ICMS,
       SUBSTR(A.DOCUMENTO_ICMS, 1, 400) DOCUMENTO_ICMS, CI.UF,
       NVL((SELECT SUM(T.IMPOSTO_CREDITADO) FROM VORTA_MAT.TRIBUTACAO_ENTRADA T
             WHERE T.SEQUENCIAL_NOTA_ENTRADA = A.SEQUENCIAL_NOTA_ENTRADA
               AND T.CODIGO_TIPO_TRIBUTACAO = 1 AND T.CODIGO_TIPO_IMPOSTO = 5), 0) VALOR_IRRF,
       NVL((SELECT SUM(T.IMPOSTO_CREDITADO) FROM VORTA_MAT.TRIBUTACAO_ENTRADA T
             WHERE T.SEQUENCIAL_NOTA_ENTRADA = A.SEQUENCIAL_NOTA_ENTRADA
               AND T.CODIGO_TIPO_TRIBUTACAO = 1 AND T.CODIGO_TIPO_IMPOSTO = 11), 0) VALOR_CSLL
  FROM VORTA_PEC.ACERTO A
  JOIN VORTA_PEC.ORDEM_COMPRA_GADO C ON C.ID_ORDEM_COMPRA_GADO = A.ID_ORDEM_COMPRA_GADO
  JOIN VORTA_PEC.PROPRIEDADE_RURAL PR ON PR.ID_PROPRIEDADE_RURAL = A.ID_PROPRIEDADE_RURAL
  JOIN VORTA_VEN.ENTIDADE E ON E.ID_ENTIDADE = PR.ID_ENTIDADE
  LEFT JOIN VORTA_MAT.NOTA_ENTRADA NE ON NE.SEQUENCIAL_NOTA_ENTRADA = A.SEQUENCIAL_NOTA_ENTRADA
  LEFT JOIN VORTA_PEC.NOTA_FISCAL_PRODUTOR NP ON NP.ID_ORDEM_COMPRA_GADO = A.ID_ORDEM_COMPRA_GADO
  LEFT JOIN VORTA_PEC.LOTE_ABATE L ON L.ID_ORDEM_COMPRA_GADO = NP.ID_ORDEM_COMPRA_GADO
  LEFT JOIN VORTA_FIN.CEP CE ON CE.CEP = PR.CEP
  LEFT JOIN VORTA_FIN.CIDADE CI ON CI.CODIGO = CE.CODIGO_CIDADE
 WHERE A.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO
   AND A.SITUACAO_ACERTO = 'C'
)sql";

// The company is bound in FormShow, at each showing of the list.
const char* const kSqlParametros = R"sql(
SELECT /*PRG# 7346*/ P.* FROM VORTA_PEC.PARAMETROS P WHERE P.CODIGO_EMPRESA = :codigo_empresa
)sql";

}  // namespace

TF_Acerto::TF_Acerto(TComponent* owner) : TF_EntryGrid5(owner) {
  Caption = "Acerto";
  F_Acerto = this;
  MainTable->SQL.SetText(kSqlAcertos);
  // These three are calculated in the SELECT, by a CASE and two sums, so their type is stated here
  // instead of being left to what the database reports.
  for (const char* c : {"DEVOLUCAO", "VALOR_IRRF", "VALOR_CSLL"})
    MainTable->SetFieldType(c, ftFloat);
  // The lengths repeat the SUBSTR limits of the SQL, 70 here and 400 for the documents; a change
  // to one side needs the other.
  MainTable->SetFieldType("NFP", ftString, 70);
  MainTable->SetFieldType("DOCUMENTO_ICMS", ftString, 400);
  MainTable->BeforeOpen = [this](TDataSet& ds) { MainTableBeforeOpen(ds); };
  // The inherited handler runs first. The formats belong to the fields of the opened dataset, so
  // they are set again at each opening.
  MainTable->AfterOpen = [this](TDataSet& ds) {
    MainTableAfterOpen(ds);
    for (const char* c : {"VALOR_BRUTO", "ICMS_ORIGEM", "VALOR_ADIANTAMENTO", "VALOR_LIQUIDO",
                          "VALOR_DESPESAS", "VALOR_FUNRURAL", "VALOR_IRRF", "VALOR_CSLL"})
      ds.FieldByName(c)->DisplayFormat = "##,###,##0.00";
    // The rate keeps four decimals where the amounts show two: 1.25 appears as 1.2500.
    ds.FieldByName("ALIQUOTA_FUNRURAL")->DisplayFormat = "##,###,##0.0000";
  };
  Q_Parametros = QueryDaTela(this, "Q_Parametros", kSqlParametros);

  DBGrid1 = make<TDBGrid>(this, "DBGrid1", this);
  DBGrid1->SetDataSource(DS_MainTable);
  DBGrid1->ReadOnly = true;
  Grid = DBGrid1;
  for (auto [campo, titulo] :
       {std::pair{"DATA", "Data"}, std::pair{"CODIGO_ENTIDADE", "Pecuarista"},
        std::pair{"PROPRIETARIO", "Nome"}, std::pair{"ID_PROPRIEDADE_RURAL", "Propriedade Rural"},
        std::pair{"DESCRICAO", "Nome"}})
    DBGrid1->AddColumn(campo)->Title.Caption = titulo;
  // Going through the button gives a double click the same path as a click, and makes it do
  // nothing while the button is disabled.
  DBGrid1->OnDblClick = [this](TObject*) {
    if (B_Altera->Enabled()) B_Altera->Click();
  };
  // Settlements are neither created nor deleted from this list, so both ways to each command are
  // hidden.
  for (TSpeedButton* b : {B_Novo, B_Exclui}) b->SetVisible(false);
  Novo1->Visible = false;
  Exclui1->Visible = false;

  // One detail serves the whole list; it reads the payment forms again each time it is shown.
  F_AcertoDetalhe = make<TF_AcertoDetalhe>(this, "F_AcertoDetalhe");
}

TF_Acerto::~TF_Acerto() {
  // The pointer is cleared only if it still points here, so destroying an older form does not
  // unset a newer one.
  if (F_Acerto == this) F_Acerto = nullptr;
}

void TF_Acerto::MainTableBeforeOpen(TDataSet&) {
  MainTable->ParamByName("id_ordem_compra_gado").SetValue(Variant(FIdOrdemCompraGado));
}

void TF_Acerto::FormShow(TObject* Sender) {
  TF_EntryGrid5::FormShow(Sender);
  Q_Parametros->Close();
  // An order without settlements has no row to take the company from, so the session's is used.
  // Otherwise any row will do: the rows belong to one order and Empresa is a column of that order.
  Q_Parametros->ParamByName("CODIGO_EMPRESA")
      .SetValue(MainTable->IsEmpty() ? Variant(EmpresaAtual())
                                     : MainTable->FieldByName("Empresa")->AsVariant());
  Q_Parametros->Open();
}

void TF_Acerto::B_AlteraClick(TObject* Sender) {
  TF_EntryGrid5::B_AlteraClick(Sender);
  // With an empty list there is no row to hand to the detail, so only the inherited part of the
  // click runs.
  if (MainTable->IsEmpty()) return;
  F_AcertoDetalhe->AlteraRegistro(MainTable);
}

}  // namespace vorta
