// Construction of the item form: the top area, the five pages with their
// inner tax pages, and the auxiliary queries.
#include <algorithm>

#include "frame/AtualizacaoQuery.h"
#include "frame/ConstroiTela.h"
#include "frame/FonteDados.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasNovaQuery.h"
#include "platform/ui/Keys.h"
#include "standalone/note/CalculoNotaAvulsa.h"
#include "standalone/note/U_NotaAvulsaDetalheItemExportacaoRemessa.h"
#include "standalone/note/U_Nota_Avulsa_Detalhe.h"
#include "standalone/note/U_Nota_Avulsa_Detalhe/Comum.h"
#include "standalone/note/U_Nota_Avulsa_Detalhe_Item/Comum.h"
#include "standalone/note/U_Nota_Avulsa_Detalhe_item_exportacao.h"

namespace vorta {

using namespace item_avulsa;

// Builds the stand-alone note item form in code: its SQL texts, queries, update objects and
// controls, and the handlers that tie them to the item row. The constructor runs the builders in a
// fixed order, because later ones use queries, pages and edits that earlier ones made. Most edits
// are bound to the item data source of the owning detail form, so two pages can show one field
// through different controls. Typing goes from an edit into the item dataset, and leaving the edit
// starts the calculation methods. Many of those handlers first test Editando and
// v_nota_complementar, the state that decides whether figures may be recalculated. FormCreate adds
// the two export dialogs and FormDestroy releases them.
TF_Nota_Avulsa_Detalhe_Item* F_Nota_Avulsa_Detalhe_Item = nullptr;

namespace item_avulsa {

// Both branches set the colour, so a call with true fully undoes an earlier call with false.
// Changing Enabled elsewhere without going through here leaves the colour behind.
void Libera(TControl* c, bool ativo) {
  c->SetEnabled(ativo);
  c->Color = ativo ? clWindow : clInactiveBorder;
}

// Writes straight into the current row: it neither starts an edit nor posts. The handlers in this
// form therefore test Editando before calling it.
void Define(TDataSet* ds, const char* campo, const Variant& valor) {
  ds->FieldByName(campo)->SetValue(valor);
}

// Visibility is set before the page is selected, so a page that was hidden already has its tab
// when it becomes the active one. With atual false the current page is left alone, and a sheet
// without a page control only has its TabVisible changed.
void MostraPagina(TTabSheet* p, bool mostra, bool atual) {
  p->TabVisible = mostra;
  if (atual && p->PageControl()) p->PageControl()->SetActivePage(p);
}

}  // namespace item_avulsa

namespace {

// Takes no parameters and has no WHERE clause, so it can be opened without an item or a note at
// hand.
const char* const kSqlConfigVorta = R"sql(
SELECT CODIGO_PAIS_EMPRESA, MOEDA_NACIONAL FROM VORTA.CONFIG_VORTA
)sql";

// The customer's or the supplier's ICMS status.
const char* const kSqlEntidade = R"sql(
SELECT /*PRG# 4488*/ CASE WHEN NVL(E.NAO_CONTRIBUINTE_ICMS, 0) = 1 OR E.UF = 'EX' THEN 9
                          WHEN E.TIPO_ENTIDADE IN ('J', 'F')
                            THEN CASE WHEN NVL(TRIM(E.RG_INSCRICAO), 'ISENTO') = 'ISENTO'
                                      THEN 2 ELSE 1 END
                          ELSE 9 END INDICADOR,
       NVL(E.NAO_CONTRIBUINTE_ICMS, 0) NAO_CONTRIBUINTE_ICMS,
       NVL(C.CONSUMIDOR_FINAL, 0) CONSUMIDOR_FINAL
  FROM VORTA_VEN.ENTIDADE E, VORTA_FIN.CLIENTE C
 WHERE C.ID_ENTIDADE = E.ID_ENTIDADE
   AND C.CODIGO_CLIENTE = :CODIGO_CLIENTE
   AND :CODIGO_CLIENTE > 0
UNION ALL
SELECT CASE WHEN NVL(E.NAO_CONTRIBUINTE_ICMS, 0) = 1 OR E.UF = 'EX' THEN 9
            WHEN E.TIPO_ENTIDADE IN ('J', 'F')
              THEN CASE WHEN NVL(TRIM(E.RG_INSCRICAO), 'ISENTO') = 'ISENTO' THEN 2 ELSE 1 END
            ELSE 9 END,
       NVL(E.NAO_CONTRIBUINTE_ICMS, 0), 0
  FROM VORTA_VEN.ENTIDADE E, VORTA_MAT.FORNECEDOR F
 WHERE F.ID_ENTIDADE = E.ID_ENTIDADE
   AND F.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR
   AND :CODIGO_FORNECEDOR > 0
)sql";

// The leading row with a null CODIGO gives the combo box an empty choice, so a format already
// picked can be taken back. UNION ALL needs the same number of columns on both sides, so the view
// must go on returning exactly two, code first; a third column there would make this statement
// fail.
const char* const kSqlIcmsSt = R"sql(
SELECT NULL CODIGO, '' DESCRICAO FROM DUAL UNION ALL SELECT FIST.* FROM VORTA_FIS.VW_FORMATO_ICMS_ST_RETIDO FIST
)sql";

// The items of the document a complementary note refers to. Each code comes
// at the width its code table holds it: the ICMS situations in three digits
// (origin and code), the IPI and PIS/COFINS situations in two; a code of
// another width is found in no table, and its rates would be zeroed.
const char* const kSqlImpostosNotaComplemento = R"sql(
SELECT /*PRG# 4488*/ IT.CODIGO_PRODUTO, IT.CFOP, TO_CHAR(IT.CST_ICMS, 'FM000') CST_ICMS,
       IT.ALIQUOTA_ICMS, IT.MODALIDADE_ICMS, IT.ALIQUOTA_REDUCAO, IT.MODALIDADE_ICMS_ST,
       IT.ALIQUOTA_ICMS_ST, IT.ALIQUOTA_REDUCAO_ST, TO_CHAR(IT.CST_IPI, 'FM00') CST_IPI,
       IT.ALIQUOTA_IPI, TO_CHAR(IT.CST_PIS, 'FM00') CST_PIS, IT.ALIQUOTA_PIS,
       TO_CHAR(IT.CST_COFINS, 'FM00') CST_COFINS, IT.ALIQUOTA_COFINS, IT.IVA_INCISO,
       IT.ALIQ_ICMS_INTERNA_UF_DESTINO, IT.PERCENTUAL_ICMS_INTER_PART,
       IT.ALIQ_INT_REDUCAO_DEST_DIFAL, IT.ALIQUOTA_ICMS_INTER, IT.PERCENTUAL_COMBATE_POBREZA,
       IT.ICMS_DIFERIDO
  FROM VORTA_NFE.ITEM_NOTA IT
 WHERE IT.ID_NOTA_FISCAL = :ID_NOTA_FISCAL
 ORDER BY IT.ID_ITEM_NOTA
)sql";

// The PIS/COFINS rule of the item: by customer, by CFOP for final consumers
// and natural persons, by CFOP for the others, or the classification's own;
// the first by rule number.
const char* const kSqlParametrosPisCofins = R"sql(
SELECT /*PRG# 4488*/ * FROM (
SELECT X.*, T.CODIGO_TIPO_TRIBUTACAO, NVL(EM.DEDUZ_ICMS_PIS, 0) DEDUZ_ICMS_PIS,
       NVL(EM.DEDUZ_ICMS_COFINS, 0) DEDUZ_ICMS_COFINS
  FROM (SELECT CC.CODIGO_SITUACAO_PIS_COFINS, NVL(CC.ALIQUOTA_PIS, 0) ALIQUOTA_PIS,
               NVL(CC.ALIQUOTA_COFINS, 0) ALIQUOTA_COFINS, CC.ID_NATUREZA_RECEITA_PIS_COFINS,
               CC.ID_OBSERVACAO_PIS_COFINS, 0 CONSUMIDOR, 1 REGRA
          FROM VORTA_FIS.CLASSIFICACAO_FISCAL_CLIENTE CC
         WHERE CC.CODIGO_CLIENTE = :CODIGO_CLIENTE
           AND CC.ID_CLASSIFICACAO_FISCAL = :ID_CLASSIFICACAO_FISCAL
        UNION ALL
        SELECT PF.CODIGO_SITUACAO_PIS_COFINS, NVL(PF.ALIQUOTA_PIS, 0), NVL(PF.ALIQUOTA_COFINS, 0),
               PF.ID_NATUREZA_RECEITA_PIS_COFINS, PF.ID_OBSERVACAO_PIS_COFINS, 1, 2
          FROM VORTA_FIS.CLASSIFICACAO_FISCAL_PC_FISICA PF, VORTA_FIN.CLIENTE CL,
               VORTA_VEN.ENTIDADE EN
         WHERE PF.SEQUENCIAL_NATUREZA_OPERACAO = :SEQUENCIAL_NATUREZA_OPERACAO
           AND PF.ID_CLASSIFICACAO_FISCAL = :ID_CLASSIFICACAO_FISCAL
           AND CL.CODIGO_CLIENTE = :CODIGO_CLIENTE
           AND EN.ID_ENTIDADE = CL.ID_ENTIDADE
           AND (NVL(CL.CONSUMIDOR_FINAL, 0) = 1 OR EN.TIPO_ENTIDADE = 'F')
        UNION ALL
        SELECT PC.CODIGO_SITUACAO_PIS_COFINS, NVL(PC.ALIQUOTA_PIS, 0), NVL(PC.ALIQUOTA_COFINS, 0),
               PC.ID_NATUREZA_RECEITA_PIS_COFINS, PC.ID_OBSERVACAO_PIS_COFINS, 0, 3
          FROM VORTA_FIS.CLASSIFICACAO_FISCAL_PC PC, VORTA_FIN.CLIENTE CL, VORTA_VEN.ENTIDADE EN
         WHERE PC.SEQUENCIAL_NATUREZA_OPERACAO = :SEQUENCIAL_NATUREZA_OPERACAO
           AND PC.ID_CLASSIFICACAO_FISCAL = :ID_CLASSIFICACAO_FISCAL
           AND CL.CODIGO_CLIENTE = :CODIGO_CLIENTE
           AND EN.ID_ENTIDADE = CL.ID_ENTIDADE
           AND NVL(CL.CONSUMIDOR_FINAL, 0) <> 1
           AND EN.TIPO_ENTIDADE <> 'F'
        UNION ALL
        SELECT CASE WHEN NVL(CL.CONSUMIDOR_FINAL, 0) = 1 OR EN.TIPO_ENTIDADE = 'F'
                    THEN CF.CODIGO_SITUACAO_PC_FISICA ELSE CF.CODIGO_SITUACAO_PIS_COFINS END,
               NVL(CASE WHEN NVL(CL.CONSUMIDOR_FINAL, 0) = 1 OR EN.TIPO_ENTIDADE = 'F'
                        THEN CF.ALIQUOTA_PIS_FISICA ELSE CF.ALIQUOTA_PIS END, 0),
               NVL(CASE WHEN NVL(CL.CONSUMIDOR_FINAL, 0) = 1 OR EN.TIPO_ENTIDADE = 'F'
                        THEN CF.ALIQUOTA_COFINS_FISICA ELSE CF.ALIQUOTA_COFINS END, 0),
               CASE WHEN NVL(CL.CONSUMIDOR_FINAL, 0) = 1 OR EN.TIPO_ENTIDADE = 'F'
                    THEN CF.ID_NATUREZA_RECEITA_PC_FISICA ELSE CF.ID_NATUREZA_RECEITA_PIS_COFINS END,
               CASE WHEN NVL(CL.CONSUMIDOR_FINAL, 0) = 1 OR EN.TIPO_ENTIDADE = 'F'
                    THEN CF.ID_OBSERVACAO_PC_FISICA ELSE CF.ID_OBSERVACAO_PIS_COFINS END,
               CASE WHEN NVL(CL.CONSUMIDOR_FINAL, 0) = 1 OR EN.TIPO_ENTIDADE = 'F' THEN 1 ELSE 0 END,
               4
          FROM VORTA_FIS.CLASSIFICACAO_FISCAL CF, VORTA_FIN.CLIENTE CL, VORTA_VEN.ENTIDADE EN
         WHERE CF.ID_CLASSIFICACAO_FISCAL = :ID_CLASSIFICACAO_FISCAL
           AND CL.CODIGO_CLIENTE (+) = :CODIGO_CLIENTE
           AND EN.ID_ENTIDADE (+) = CL.ID_ENTIDADE) X,
       VORTA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS T, VORTA_FIS.EMPRESA EM, VORTA.CONFIG_VORTA CV
 WHERE T.CODIGO_SITUACAO_PIS_COFINS (+) = X.CODIGO_SITUACAO_PIS_COFINS
   AND T.OPERACAO (+) = 'S'
   AND EM.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND CV.METODO_PIS_COFINS = 'METODO_B'
 ORDER BY X.REGRA)
 WHERE ROWNUM = 1
)sql";

// The asset's code and description come from the join with BEM and serve for display. The link
// table's own three columns are the ones the insert and update statements below write.
const char* const kSqlBens = R"sql(
SELECT /*PRG# 4488*/ IB.ID_ITEM_NOTA_SERVICO_BEM, IB.SEQUENCIAL_ITEM_NOTA_SERVICO, IB.ID_BEM,
       B.DESCRICAO, B.CODIGO_BEM
  FROM VORTA_MAT.ITEM_NOTA_SERVICO_BEM IB, VORTA_FIS.BEM B
 WHERE B.ID_BEM = IB.ID_BEM
   AND IB.SEQUENCIAL_ITEM_NOTA_SERVICO = :SEQUENCIAL_ITEM_NOTA_SERVICO
 ORDER BY IB.ID_ITEM_NOTA_SERVICO_BEM
)sql";

// The parameters bear the names of the fields of kSqlBens, which is how the update object fills
// them from the row. DESCRICAO and CODIGO_BEM are left out because they belong to BEM, not to this
// link table.
const char* const kSqlInsereBem = R"sql(
INSERT INTO VORTA_MAT.ITEM_NOTA_SERVICO_BEM
  (ID_ITEM_NOTA_SERVICO_BEM, SEQUENCIAL_ITEM_NOTA_SERVICO, ID_BEM)
VALUES (:ID_ITEM_NOTA_SERVICO_BEM, :SEQUENCIAL_ITEM_NOTA_SERVICO, :ID_BEM)
)sql";

// The OLD_ parameter carries the key as it was read. The row is thus still found when the edit
// gives ID_ITEM_NOTA_SERVICO_BEM a new value, which the SET list would write.
const char* const kSqlAlteraBem = R"sql(
UPDATE VORTA_MAT.ITEM_NOTA_SERVICO_BEM
   SET ID_ITEM_NOTA_SERVICO_BEM = :ID_ITEM_NOTA_SERVICO_BEM,
       SEQUENCIAL_ITEM_NOTA_SERVICO = :SEQUENCIAL_ITEM_NOTA_SERVICO, ID_BEM = :ID_BEM
 WHERE ID_ITEM_NOTA_SERVICO_BEM = :OLD_ID_ITEM_NOTA_SERVICO_BEM
)sql";

// Removes the link between item and asset by the key as read; the asset's own row in BEM is not
// touched.
const char* const kSqlExcluiBem = R"sql(
DELETE FROM VORTA_MAT.ITEM_NOTA_SERVICO_BEM
 WHERE ID_ITEM_NOTA_SERVICO_BEM = :OLD_ID_ITEM_NOTA_SERVICO_BEM
)sql";

// The incoming notes an item of an indirect export takes goods from.
const char* const kSqlItemExportacao = R"sql(
SELECT /*PRG# 4488*/ T.ID_ITEM_NOTA_EXPORTACAO, T.SEQUENCIAL_ITEM_NOTA_SERVICO,
       T.SEQUENCIAL_NOTA_ENTRADA, T.CODIGO_MATERIAL, T.QUANTIDADE_EXPORTADA, N.NOTA_ENTRADA,
       N.ESPECIE, N.SERIE, N.DATA_ENTRADA,
       F.CODIGO_FORNECEDOR || '-' || F.RAZAO_SOCIAL FORNECEDOR, T.NUMERO_RE, I.QUANTIDADE,
       N.DATA_EMISSAO
  FROM VORTA_MAT.ITEM_NOTA_EXPORTACAO T, VORTA_MAT.NOTA_ENTRADA N, VORTA_MAT.FORNECEDOR F,
       VORTA_MAT.ITEM_ENTRADA I
 WHERE N.SEQUENCIAL_NOTA_ENTRADA = T.SEQUENCIAL_NOTA_ENTRADA
   AND F.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR
   AND I.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA
   AND I.CODIGO_MATERIAL = T.CODIGO_MATERIAL
   AND T.SEQUENCIAL_ITEM_NOTA_SERVICO = :SEQUENCIAL_ITEM_NOTA_SERVICO
 ORDER BY T.ID_ITEM_NOTA_EXPORTACAO
)sql";

// Stores just the columns of ITEM_NOTA_EXPORTACAO. Supplier, dates, document number and purchased
// quantity in kSqlItemExportacao come from joined tables and are shown, not saved.
// SEQUENCIAL_NOTA_SAIDA is not written here, since rows of this list point to an incoming note.
const char* const kSqlInsereExportacao = R"sql(
INSERT INTO VORTA_MAT.ITEM_NOTA_EXPORTACAO
  (ID_ITEM_NOTA_EXPORTACAO, SEQUENCIAL_ITEM_NOTA_SERVICO,
   SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, QUANTIDADE_EXPORTADA, NUMERO_RE)
VALUES
  (:ID_ITEM_NOTA_EXPORTACAO, :SEQUENCIAL_ITEM_NOTA_SERVICO,
   :SEQUENCIAL_NOTA_ENTRADA, :CODIGO_MATERIAL, :QUANTIDADE_EXPORTADA, :NUMERO_RE)
)sql";

// A changed row may move to another incoming note or material, so those columns are in the SET
// list, while the row itself is found by the key as read.
const char* const kSqlAlteraExportacao = R"sql(
UPDATE VORTA_MAT.ITEM_NOTA_EXPORTACAO
   SET SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL = :CODIGO_MATERIAL,
       SEQUENCIAL_ITEM_NOTA_SERVICO = :SEQUENCIAL_ITEM_NOTA_SERVICO,
       QUANTIDADE_EXPORTADA = :QUANTIDADE_EXPORTADA, NUMERO_RE = :NUMERO_RE
 WHERE ID_ITEM_NOTA_EXPORTACAO = :OLD_ID_ITEM_NOTA_EXPORTACAO
)sql";

// Used by both export lists: they keep their rows in the same table under the same key, so one
// delete statement serves the incoming notes and the remittance notes.
const char* const kSqlExcluiExportacao = R"sql(
DELETE FROM VORTA_MAT.ITEM_NOTA_EXPORTACAO
 WHERE ID_ITEM_NOTA_EXPORTACAO = :OLD_ID_ITEM_NOTA_EXPORTACAO
)sql";

// The remittance notes an item of a lot export takes goods from, with what
// is left of each lot beside this row.
const char* const kSqlItemExportacaoSaida = R"sql(
SELECT /*PRG# 4488*/ T.ID_ITEM_NOTA_EXPORTACAO, T.SEQUENCIAL_ITEM_NOTA_SERVICO,
       T.SEQUENCIAL_NOTA_ENTRADA, T.CODIGO_MATERIAL, T.QUANTIDADE_EXPORTADA, N.NOTA_SAIDA,
       N.ESPECIE, N.SERIE, N.DATA_SAIDA, C.CODIGO_CLIENTE || '-' || C.RAZAO_SOCIAL CLIENTE,
       T.NUMERO_RE, I.QUANTIDADE, T.SEQUENCIAL_NOTA_SAIDA,
       VORTA_MAT.PKG_NOTA_SAIDA.SALDO_PRODUTO_NS_EXP_LOTE(N.SEQUENCIAL_NOTA_SAIDA,
                                                          PR.CODIGO_MATERIAL,
                                                          T.ID_ITEM_NOTA_EXPORTACAO) QUANTIDADE_LOTE,
       N.DATA_EMISSAO
  FROM VORTA_MAT.ITEM_NOTA_EXPORTACAO T, VORTA_MAT.NOTA_SAIDA N, VORTA_FIN.CLIENTE C,
       VORTA_VEN.PRODUTO PR, VORTA_MAT.ITEM_NOTA_SERVICO I
 WHERE N.SEQUENCIAL_NOTA_SAIDA = T.SEQUENCIAL_NOTA_SAIDA
   AND C.CODIGO_CLIENTE (+) = N.CODIGO_CLIENTE
   AND I.SEQUENCIAL_ITEM_NOTA_SERVICO = T.SEQUENCIAL_ITEM_NOTA_SERVICO
   AND PR.CODIGO_PRODUTO = I.CODIGO_PRODUTO
   AND T.SEQUENCIAL_ITEM_NOTA_SERVICO = :SEQUENCIAL_ITEM_NOTA_SERVICO
 ORDER BY N.DATA_EMISSAO
)sql";

// Differs from kSqlInsereExportacao by SEQUENCIAL_NOTA_SAIDA. That column is what
// kSqlItemExportacaoSaida joins NOTA_SAIDA on, and a null never matches a join, so a row saved
// without it would not come back in the remittance list.
const char* const kSqlInsereExportacaoSaida = R"sql(
INSERT INTO VORTA_MAT.ITEM_NOTA_EXPORTACAO
  (ID_ITEM_NOTA_EXPORTACAO, SEQUENCIAL_ITEM_NOTA_SERVICO,
   SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, QUANTIDADE_EXPORTADA, NUMERO_RE,
   SEQUENCIAL_NOTA_SAIDA)
VALUES
  (:ID_ITEM_NOTA_EXPORTACAO, :SEQUENCIAL_ITEM_NOTA_SERVICO,
   :SEQUENCIAL_NOTA_ENTRADA, :CODIGO_MATERIAL, :QUANTIDADE_EXPORTADA, :NUMERO_RE,
   :SEQUENCIAL_NOTA_SAIDA)
)sql";

// Writes SEQUENCIAL_NOTA_SAIDA as well, so that a row can be moved to another remittance note.
// With the shorter update of the other list, such a change would be lost without an error.
const char* const kSqlAlteraExportacaoSaida = R"sql(
UPDATE VORTA_MAT.ITEM_NOTA_EXPORTACAO
   SET SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL = :CODIGO_MATERIAL,
       SEQUENCIAL_ITEM_NOTA_SERVICO = :SEQUENCIAL_ITEM_NOTA_SERVICO,
       QUANTIDADE_EXPORTADA = :QUANTIDADE_EXPORTADA, NUMERO_RE = :NUMERO_RE,
       SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA
 WHERE ID_ITEM_NOTA_EXPORTACAO = :OLD_ID_ITEM_NOTA_EXPORTACAO
)sql";

// Columns are appended, so the order of the calls is the order in the grid. The column is returned
// for further settings; the callers below need only the title.
TColumn* ColunaDB(TDBGrid* grade, const char* campo, const char* titulo) {
  TColumn* c = grade->AddColumn(campo);
  c->Title.Caption = titulo;
  return c;
}

}  // namespace

// The order of the calls matters. CriaDatasets comes first because the pages bind grids and a
// combo box to its data sources. The sheets must exist before the builders that fill them.
// CriaImpostos must precede CriaComplemento, which attaches handlers to an edit made in
// CriaImpostos.
TF_Nota_Avulsa_Detalhe_Item::TF_Nota_Avulsa_Detalhe_Item(TComponent* owner)
    : TF_DetailGrid2(owner) {
  Caption = "Detalhes Serviços";
  Width = 820;
  Height = 640;
  CriaDatasets();
  CriaTopo();
  PageControl1 = make<TPageControl>(this, "PageControl1", this);
  PageControl1->Align = alClient;
  // Three of these sheets share the caption "Impostos": the ordinary taxes, those of a
  // complementary note and those of the service note. Code must tell them apart by pointer, since
  // neither the caption nor the tab text distinguishes them.
  tsImpostos = Pagina(this, "tsImpostos", PageControl1, "Impostos");
  TabSheetExport = Pagina(this, "TabSheetExport", PageControl1, "Exportação");
  tsPatrimonio = Pagina(this, "tsPatrimonio", PageControl1, "Patrimônio");
  TabSheetComplemento = Pagina(this, "TabSheetComplemento", PageControl1, "Impostos");
  TabSheetNFSE = Pagina(this, "TabSheetNFSE", PageControl1, "Impostos");
  CriaImpostos();
  CriaComplemento();
  CriaExportacao();
  CriaPatrimonio();
  // DBEdit9 is made in CriaTopo, so this assignment has to stay after that call; before it there
  // would be no edit to point to.
  FirstTabField = DBEdit9;
}

// Clears the global pointer only when it refers to this instance. If it already points to another
// form of this class, destroying this one leaves that pointer valid. The constructor does not set
// the global, so registering the form is up to whoever creates it.
TF_Nota_Avulsa_Detalhe_Item::~TF_Nota_Avulsa_Detalhe_Item() {
  if (F_Nota_Avulsa_Detalhe_Item == this) F_Nota_Avulsa_Detalhe_Item = nullptr;
}

// The detail form is reached through ownership, not through a stored pointer. The result is null
// when the form was created without an owner or with one of another class, so callers must allow
// for that; the builders do so by taking a null data source.
TF_Nota_Avulsa_Detalhe* TF_Nota_Avulsa_Detalhe_Item::Detalhe() const {
  return dynamic_cast<TF_Nota_Avulsa_Detalhe*>(Owner());
}

// The item dataset belongs to the detail form and is only borrowed here. Whatever is written
// through it is therefore seen at once by the controls of that form too. The result is null when
// there is no detail form.
TQuery* TF_Nota_Avulsa_Detalhe_Item::Item() const {
  TF_Nota_Avulsa_Detalhe* d = Detalhe();
  return d ? d->Q_Item_Servico : nullptr;
}

// Header row of the note, reached in the same way as Item and null under the same condition.
TQuery* TF_Nota_Avulsa_Detalhe_Item::Nota() const {
  TF_Nota_Avulsa_Detalhe* d = Detalhe();
  return d ? d->Nota() : nullptr;
}

// Looks at the state of the item dataset, not at that of the note. The exit handlers ask it before
// they write a field, because focus also leaves edits while the user is merely browsing.
bool TF_Nota_Avulsa_Detalhe_Item::Editando() const { return detalhe_avulsa::EmEdicao(Item()); }

// Creates each query before the update object and the data source that refer to it. The parameters
// are supplied later, where a query is reopened for a given item, as the page change in
// CriaExportacao does.
void TF_Nota_Avulsa_Detalhe_Item::CriaDatasets() {
  Q_ConfigVorta = QueryDaTela(this, "Q_ConfigVorta", kSqlConfigVorta);
  Q_Entidade = QueryDaTela(this, "Q_Entidade", kSqlEntidade);
  Q_ICMSST = QueryDaTela(this, "Q_ICMSST", kSqlIcmsSt);
  DS_ICMSST = FonteDe(this, "DS_ICMSST", Q_ICMSST);
  // Reads the items of the referred document and has neither an update object nor a data source
  // here: its rows are read by code and not shown in a grid or written back.
  Q_ImpostosNotaComplemento =
      QueryDaTela(this, "Q_ImpostosNotaComplemento", kSqlImpostosNotaComplemento);
  Q_parametros_pis_cofins = QueryDaTela(this, "Q_parametros_pis_cofins", kSqlParametrosPisCofins);
  Q_Bens = QueryDaTela(this, "Q_Bens", kSqlBens);
  // The select joins two tables, so a changed row alone does not tell what to write. The three
  // statements direct inserts, updates and deletes to the link table.
  UPD_Bens = AtualizacaoDaQuery(
      this, "UPD_Bens", Q_Bens,
      {.InsertSQL = kSqlInsereBem, .ModifySQL = kSqlAlteraBem, .DeleteSQL = kSqlExcluiBem});
  DS_Bens = FonteDe(this, "DS_Bens", Q_Bens);
  Q_ItemExportacao = QueryDaTela(this, "Q_ItemExportacao", kSqlItemExportacao);
  UPD_ItemExportacao = AtualizacaoDaQuery(this, "UPD_ItemExportacao", Q_ItemExportacao,
                                          {.InsertSQL = kSqlInsereExportacao,
                                           .ModifySQL = kSqlAlteraExportacao,
                                           .DeleteSQL = kSqlExcluiExportacao});
  // One AfterInsert handler serves both export queries, which is why the dataset is passed on: the
  // handler has to work on the row of the list that raised the event, not on a fixed query.
  Q_ItemExportacao->AfterInsert = [this](TDataSet& ds) { Q_ItemExportacaoAfterInsert(ds); };
  Q_ItemExportacao->BeforePost = [this](TDataSet& ds) { Q_ItemExportacaoBeforePost(ds); };
  DS_ItemExportacao = FonteDe(this, "DS_ItemExportacao", Q_ItemExportacao);
  Q_ItemExportacaoSaida = QueryDaTela(this, "Q_ItemExportacaoSaida", kSqlItemExportacaoSaida);
  // The insert and update statements are those with SEQUENCIAL_NOTA_SAIDA; the delete is the one
  // of the incoming list, since key and table are the same.
  UPD_ItemExportacaoSaida =
      AtualizacaoDaQuery(this, "UPD_ItemExportacaoSaida", Q_ItemExportacaoSaida,
                         {.InsertSQL = kSqlInsereExportacaoSaida,
                          .ModifySQL = kSqlAlteraExportacaoSaida,
                          .DeleteSQL = kSqlExcluiExportacao});
  Q_ItemExportacaoSaida->AfterInsert = [this](TDataSet& ds) { Q_ItemExportacaoAfterInsert(ds); };
  // Unlike the insert event, the check before posting is separate for each list: this one has its
  // own method because its rows refer to outgoing notes.
  Q_ItemExportacaoSaida->BeforePost = [this](TDataSet& ds) { Q_ItemExportacaoSaidaBeforePost(ds); };
  DS_ItemExportacaoSaida = FonteDe(this, "DS_ItemExportacaoSaida", Q_ItemExportacaoSaida);
}

namespace {

// F3 in an edit clicks its lookup button (while it is enabled, when asked).
void F3(TDBEdit* e, TSpeedButton* b, bool soHabilitado = false) {
  // The lambda keeps a copy of the button pointer, so the button must have been created and
  // assigned before F3 is called; that is why botao always precedes F3 in the builders. It also
  // takes the edit's single OnKeyDown slot, so a later assignment would switch the shortcut off.
  e->OnKeyDown = [b, soHabilitado](TObject*, Word& k, TShiftState) {
    if (k != VK_F3) return;
    // Without soHabilitado the click is passed on whatever the state of the button. With it, a
    // field whose lookup is locked cannot be changed through the keyboard either.
    if (soHabilitado && !b->Enabled()) return;
    b->Click();
  };
}

}  // namespace

// Builds the panel with the type, product, quantities and prices. The value edits share the exit
// method SaiValor, while the product and warehouse edits have exit methods of their own. It relies
// on nothing but the detail form's data source and may run before the page control exists.
void TF_Nota_Avulsa_Detalhe_Item::CriaTopo() {
  using Tela = TF_Nota_Avulsa_Detalhe_Item;
  // Null when the form has no detail form as owner. The controls are still created then, but the
  // radio group and the memo, which are bound by hand, stay unbound.
  TDataSource* ds = Detalhe() ? Detalhe()->DS_Item_Servico : nullptr;
  auto campo = [this, ds](const char* nome, TWinControl* pai, const char* f) {
    return CampoDB(this, nome, pai, ds, f);
  };
  auto texto = [this, ds](const char* nome, TWinControl* pai, const char* f) {
    return TextoDB(this, nome, pai, ds, f);
  };
  // Takes a pointer to a member function, so each button is declared with its handler in one line.
  // The click lambda holds this and the pointer by value, because it runs long after this builder
  // has returned.
  auto botao = [this](const char* nome, TWinControl* pai, void (Tela::*h)(TObject*)) {
    TSpeedButton* b = Botao(this, nome, pai, "");
    b->OnClick = [this, h](TObject* s) { (this->*h)(s); };
    return b;
  };
  Panel1 = Painel(this, "Panel1", this, alTop);
  TWinControl* p = Panel1;
  DBRadioGroup1 = make<TDBRadioGroup>(this, "DBRadioGroup1", p);
  DBRadioGroup1->Caption = "Tipo";
  DBRadioGroup1->Items.SetItems({"Produto", "Serviço"});
  // Paired with Items by position: choosing "Serviço", the second item, stores "S" in TIPO.
  // Reordering one list without the other would swap the stored types.
  DBRadioGroup1->Values.SetItems({"P", "S"});
  if (ds) DBRadioGroup1->bind(ds, "TIPO");
  DBRadioGroup1->OnClick = [this](TObject* s) { DBRadioGroup1Click(s); };
  // For a service, focus goes to the code edit rather than to the next control in line. CanFocus
  // is asked first because SetFocus on a hidden or disabled control is an error.
  DBRadioGroup1->OnExit = [this](TObject*) {
    if (Item() && Texto(Item(), "TIPO") == "S" && DBEdit9->CanFocus()) DBEdit9->SetFocus();
  };
  lbCodigo = Rotulo(this, "lbCodigo", p, "Produto");
  DBEdit9 = campo("DBEdit9", p, "CODIGO_PRODUTO");
  b_produto = botao("b_produto", p, &Tela::b_produtoClick);
  F3(DBEdit9, b_produto);
  // The code is remembered on entry because by the time the edit is left the field already holds
  // what was typed.
  DBEdit9->OnEnter = [this](TObject*) {
    if (Item()) old_produto = Texto(Item(), "CODIGO_PRODUTO");
  };
  DBEdit9->OnExit = [this](TObject* s) { DBEdit9Exit(s); };
  Rotulo(this, "lbDescricao", p, "Descrição");
  DBMemo1 = make<TDBMemo>(this, "DBMemo1", p);
  // Stops typing at 1400 characters. The limit belongs to this control; text written into
  // DESCRICAO by code does not pass through it.
  DBMemo1->MaxLength = 1400;
  DBMemo1->Hint = "Para mudar de linha pressione as teclas <Ctrl> + <Enter>";
  if (ds) DBMemo1->bind(ds, "DESCRICAO");
  Rotulo(this, "lbUnidade", p, "Unidade Medida");
  DBEditUnidade = campo("DBEditUnidade", p, "CODIGO_UNIDADE_MEDIDA");
  // The unit of measure is shown but cannot be typed on this form.
  DBEditUnidade->SetEnabled(false);
  DBTextUnidade = texto("DBTextUnidade", p, "UNIDADE_MEDIDA");
  Rotulo(this, "lbAlmoxarifado", p, "Almoxarifado");
  DBEditAlmoxarifado = campo("DBEditAlmoxarifado", p, "CODIGO_ALMOXARIFADO");
  b_almoxarifado = botao("b_almoxarifado", p, &Tela::b_almoxarifadoClick);
  F3(DBEditAlmoxarifado, b_almoxarifado);
  DBEditAlmoxarifado->OnExit = [this](TObject* s) { DBEditAlmoxarifadoExit(s); };
  DBTextAlmoxarifado = texto("DBTextAlmoxarifado", p, "DESCRICAO_ALMOXARIFADO");
  Rotulo(this, "lbQuantidade", p, "Quantidade");
  DBEditQuantidade = campo("DBEditQuantidade", p, "QUANTIDADE");
  // Quantity, weight and unit price each keep their value on entry in a variable of their own. The
  // two discounts and the total have no entry handler, so no earlier value is kept for them.
  DBEditQuantidade->OnEnter = [this](TObject*) { old_quantidade = Numero(Item(), "QUANTIDADE"); };
  // The edit itself is passed along, so that one method can serve six fields and still know which
  // of them the user has just left.
  DBEditQuantidade->OnExit = [this](TObject*) { SaiValor(DBEditQuantidade); };
  Rotulo(this, "lbPeso", p, "Peso");
  DBEditPeso = campo("DBEditPeso", p, "PESO");
  DBEditPeso->OnEnter = [this](TObject*) { old_peso = Numero(Item(), "PESO"); };
  DBEditPeso->OnExit = [this](TObject*) { SaiValor(DBEditPeso); };
  Rotulo(this, "lbUnitario", p, "Valor Unitário");
  DBEditUnitario = campo("DBEditUnitario", p, "VALOR_UNITARIO");
  DBEditUnitario->OnEnter = [this](TObject*) { old_unitario = Numero(Item(), "VALOR_UNITARIO"); };
  DBEditUnitario->OnExit = [this](TObject*) { SaiValor(DBEditUnitario); };
  Rotulo(this, "lbDesconto", p, "Desconto");
  DBEditDescontoPerc = campo("DBEditDescontoPerc", p, "DESCONTO_PERCENTUAL");
  Rotulo(this, "lbPercentual", p, "%");
  DBEditDescontoPerc->OnExit = [this](TObject*) { SaiValor(DBEditDescontoPerc); };
  DBEditDescontoValor = campo("DBEditDescontoValor", p, "DESCONTO_VALOR");
  DBEditDescontoValor->OnExit = [this](TObject*) { SaiValor(DBEditDescontoValor); };
  Rotulo(this, "lbTotal", p, "Valor Total");
  DBEditTotal = campo("DBEditTotal", p, "VALOR_TOTAL");
  DBEditTotal->OnExit = [this](TObject*) { SaiValor(DBEditTotal); };
  Rotulo(this, "lbPauta", p, "Valor Unit. Pauta");
  // The list price and the accessory expenses are texts, not edits: they follow the row but cannot
  // be changed here.
  DBTextPauta = texto("DBTextPauta", p, "VALOR_UNITARIO_PAUTA");
  Rotulo(this, "lbDespesas", p, "Despesas Acessórias");
  DBTextDespesas = texto("DBTextDespesas", p, "DESPESAS_ACESSORIAS");
}

// Builds the ordinary tax page with its six inner pages, and also the ISS group on TabSheetNFSE,
// which has no builder of its own. Edits made through recalcula restart the whole calculation of
// the item when left; the others either have a handler of their own or just store what is typed.
void TF_Nota_Avulsa_Detalhe_Item::CriaImpostos() {
  using Tela = TF_Nota_Avulsa_Detalhe_Item;
  TDataSource* ds = Detalhe() ? Detalhe()->DS_Item_Servico : nullptr;
  // Creates a label together with the edit and names it after the edit: DBEditIcms gets the label
  // lbDBEditIcms. Where the label must be kept in a member, or there is to be none, the code calls
  // CampoDB directly instead.
  auto campo = [this, ds](const char* nome, TWinControl* pai, const char* rotulo, const char* f) {
    Rotulo(this, std::string("lb") + nome, pai, rotulo);
    return CampoDB(this, nome, pai, ds, f);
  };
  auto texto = [this, ds](const char* nome, TWinControl* pai, const char* f) {
    return TextoDB(this, nome, pai, ds, f);
  };
  auto botao = [this](const char* nome, TWinControl* pai, void (Tela::*h)(TObject*)) {
    TSpeedButton* b = Botao(this, nome, pai, "");
    b->OnClick = [this, h](TObject* s) { (this->*h)(s); };
    return b;
  };
  // On a complementary note the typed figures are meant to stand, so value 1 of
  // v_nota_complementar skips the recalculation. The Editando test keeps a mere walk through the
  // edits from altering a row that is being browsed.
  auto recalcula = [this](TDBEdit* e) {
    e->OnExit = [this](TObject*) {
      if (v_nota_complementar != 1 && Editando()) Recalcula();
    };
  };
  TWinControl* t = tsImpostos;
  DBEdit15 = campo("DBEdit15", t, "CFOP", "CODIGO_NATUREZA_OPERACAO");
  b_natureza = botao("b_natureza", t, &Tela::b_naturezaClick);
  F3(DBEdit15, b_natureza);
  // old_cfop is shared with the CFOP edit of the complement page. One variable is enough, since
  // only one of the two edits can have the focus at a time.
  DBEdit15->OnEnter = [this](TObject*) { old_cfop = Texto(Item(), "CODIGO_NATUREZA_OPERACAO"); };
  DBEdit15->OnExit = [this](TObject* s) { DBEdit15Exit(s); };
  DBTextNatureza = texto("DBTextNatureza", t, "DESCRICAO_NATUREZA_OPERACAO");
  DBEditNcm = campo("DBEditNcm", t, "NCM", "CODIGO_NCM");
  PageControlImpostos = make<TPageControl>(this, "PageControlImpostos", t);
  tsIcms = Pagina(this, "tsIcms", PageControlImpostos, "ICMS");
  tsIcmsSt = Pagina(this, "tsIcmsSt", PageControlImpostos, "ICMS ST");
  tsIpi = Pagina(this, "tsIpi", PageControlImpostos, "IPI");
  tsPisCofins = Pagina(this, "tsPisCofins", PageControlImpostos, "PIS/COFINS");
  tsOutros = Pagina(this, "tsOutros", PageControlImpostos, "Outros Impostos");
  tsDifal = Pagina(this, "tsDifal", PageControlImpostos, "DIFAL");
  // Set before the edits it mentions exist. That works because the lambda holds this and reads the
  // members when a page is changed, not when it is assigned.
  PageControlImpostos->OnChange = [this](TObject*) {
    TTabSheet* p = PageControlImpostos->ActivePage();
    if (p == tsPisCofins) {
      // The PIS and COFINS bases and values are locked again every time the page is shown, so an
      // earlier release of these edits does not outlast a page change.
      for (TDBEdit* e : {DBEditBasePis, DBEditValorPis, DBEditBaseCofins, DBEditValorCofins})
        Libera(e, false);
      // Recalculating on arrival brings the locked figures in line with whatever was changed on
      // the other pages.
      if (v_nota_complementar != 1 && Editando()) Recalcula();
    } else if (p == tsDifal && Difal.Base->CanFocus()) {
      Difal.Base->SetFocus();
    }
  };

  // ICMS
  TWinControl* p = tsIcms;
  DBEditSituacaoIcms =
      campo("DBEditSituacaoIcms", p, "Situação Tributária ICMS", "CODIGO_SITUACAO_TRIBUTARIA");
  b_situacao_icms = botao("b_situacao_icms", p, &Tela::b_situacao_icmsClick);
  F3(DBEditSituacaoIcms, b_situacao_icms);
  // The complement page stores into the same variable, and both edits leave through
  // SituacaoIcmsExit.
  DBEditSituacaoIcms->OnEnter = [this](TObject*) {
    situacaoTributariaICMSAnterior = Texto(Item(), "CODIGO_SITUACAO_TRIBUTARIA");
  };
  DBEditSituacaoIcms->OnExit = [this](TObject* s) { SituacaoIcmsExit(s); };
  DBTextSituacaoIcms = texto("DBTextSituacaoIcms", p, "DESCRICAO_SITUACAO_TRIBUTARIA");
  DBEditIcms = campo("DBEditIcms", p, "Alíquota", "ICMS");
  recalcula(DBEditIcms);
  DBEditReducao = campo("DBEditReducao", p, "Redução", "REDUCAO_BASE_ICMS");
  // A negative reduction is remembered as 0, so old_reducao_base_icms never goes below zero.
  DBEditReducao->OnEnter = [this](TObject*) {
    old_reducao_base_icms = std::max(0.0, Numero(Item(), "REDUCAO_BASE_ICMS"));
  };
  // The item is recalculated first, so the exoneration step works on updated figures. That step
  // runs only when the reduction has changed: with 10 on entry and 20 on exit it runs, with 10 and
  // 10 it does not.
  DBEditReducao->OnExit = [this](TObject*) {
    if (v_nota_complementar != 1 && Editando()) Recalcula();
    if (Numero(Item(), "REDUCAO_BASE_ICMS") != old_reducao_base_icms) {
      CalculaIcmsDesoneradoItem();
      // Remembers the new value, so that leaving the edit again without a change does not repeat
      // the exoneration step.
      old_reducao_base_icms = std::max(0.0, Numero(Item(), "REDUCAO_BASE_ICMS"));
    }
  };
  // The two exoneration labels are kept in members, unlike those made by campo, so they can be
  // reached together with their edits. The handlers of DBEditAliquotaDesoneracao are attached
  // later, in CriaComplemento, along with those of its twin.
  lbAliquotaDesoneracao = Rotulo(this, "lbAliquotaDesoneracao", p, "Alíquota Desoneração");
  DBEditAliquotaDesoneracao =
      CampoDB(this, "DBEditAliquotaDesoneracao", p, ds, "ALIQUOTA_DESONERACAO");
  lbValorDesoneracao = Rotulo(this, "lbValorDesoneracao", p, "Valor Desoneração");
  DBEditValorDesoneracao = CampoDB(this, "DBEditValorDesoneracao", p, ds, "VALOR_DESONERACAO");
  DBEditIcmsDiferido = campo("DBEditIcmsDiferido", p, "ICMS Diferido", "ICMS_DIFERIDO");
  recalcula(DBEditIcmsDiferido);
  DBEditBaseIcms = campo("DBEditBaseIcms", p, "Base Cálculo", "BASE_CALCULO_ICMS");
  recalcula(DBEditBaseIcms);
  DBEditValorIcms = campo("DBEditValorIcms", p, "Valor Imposto", "VALOR_ICMS_NFE");
  // Base and value start disabled because they result from the calculation. The exit handler of
  // the base edit comes into play only while that edit is enabled.
  DBEditBaseIcms->SetEnabled(false);
  DBEditValorIcms->SetEnabled(false);

  // ICMS ST
  p = tsIcmsSt;
  TGroupBox* com = Grupo(this, "gbComAproveitamento", p, "Aproveitamento de Crédito");
  DBRadioModalidadeSt = make<TDBRadioGroup>(this, "DBRadioModalidadeSt", com);
  DBRadioModalidadeSt->Caption = "Base ICMS calculada com Pauta";
  DBRadioModalidadeSt->Items.SetItems({"Sim", "Não"});
  // The field holds "1" for Sim and "3" for Não, matched by position. A row with another value
  // shows neither button pressed.
  DBRadioModalidadeSt->Values.SetItems({"1", "3"});
  if (ds) DBRadioModalidadeSt->bind(ds, "MODALIDADE_ICMS_ST");
  // This base and the ST value further down have no exit handler: leaving them stores the number
  // without starting a calculation. Only the rate and the reduction do that.
  DBEditBaseSt = campo("DBEditBaseSt", com, "Base Cálculo", "BASE_CALCULO_ICMS_ST");
  DBEditAliquotaSt = campo("DBEditAliquotaSt", com, "Alíquota", "ALIQUOTA_ICMS_ST");
  recalcula(DBEditAliquotaSt);
  DBEditReducaoSt = campo("DBEditReducaoSt", com, "Aliq. Redução", "REDUCAO_BASE_ICMS_ST");
  recalcula(DBEditReducaoSt);
  DBEditValorSt = campo("DBEditValorSt", com, "Valor Imposto", "VALOR_ICMS_ST");
  TGroupBox* sem = Grupo(this, "gbSemAproveitamento", p, "Sem Aproveitamento de Crédito");
  Rotulo(this, "lbFormatoSt", sem, "Formato");
  DBLookupFormatoSt = make<TDBLookupComboBox>(this, "DBLookupFormatoSt", sem);
  // The list comes from Q_ICMSST, while the choice is stored in the item: CODIGO goes into
  // FORMATO_ICMS_ST_RETIDO and DESCRICAO is what the user sees. The query's empty first row stores
  // a null.
  DBLookupFormatoSt->ListSource = DS_ICMSST;
  DBLookupFormatoSt->KeyField = "CODIGO";
  DBLookupFormatoSt->ListField = "DESCRICAO";
  if (ds) DBLookupFormatoSt->bind(ds, "FORMATO_ICMS_ST_RETIDO");
  // The four withheld-ST edits just store what is typed; leaving them recalculates nothing.
  DBEditBaseStRetido =
      campo("DBEditBaseStRetido", sem, "Base Cálculo", "BASE_CALCULO_ICMS_ST_RETIDO");
  DBEditReducaoStRetido =
      campo("DBEditReducaoStRetido", sem, "Alíquota Redução", "ALIQUOTA_RED_ICMS_ST_RETIDO");
  DBEditAliquotaStRetido =
      campo("DBEditAliquotaStRetido", sem, "Alíquota", "ALIQUOTA_ICMS_ST_RETIDO");
  DBEditValorStRetido = campo("DBEditValorStRetido", sem, "Valor", "VALOR_ICMS_ST_RETIDO");

  // IPI
  p = tsIpi;
  DBEditSituacaoIpi =
      campo("DBEditSituacaoIpi", p, "Situação Tributária IPI", "SITUACAO_TRIBUTARIA_IPI");
  b_situacao_ipi = botao("b_situacao_ipi", p, &Tela::b_situacao_ipiClick);
  F3(DBEditSituacaoIpi, b_situacao_ipi);
  DBEditSituacaoIpi->OnExit = [this](TObject* s) { SituacaoIpiExit(s); };
  DBTextSituacaoIpi = texto("DBTextSituacaoIpi", p, "DESCRICAO_SITUACAO_IPI");
  DBEditIpi = campo("DBEditIpi", p, "Alíquota", "IPI");
  recalcula(DBEditIpi);
  // Sits beside the rate without a label of its own, hence CampoDB and not campo. Its exit handler
  // does not test v_nota_complementar, so a typed IPI amount leads to a recalculation on
  // complementary notes as well.
  DBEditIpiValor = CampoDB(this, "DBEditIpiValor", p, ds, "IPI_VALOR");
  DBEditIpiValor->OnExit = [this](TObject*) {
    if (Editando()) Recalcula();
  };

  // PIS/COFINS
  p = tsPisCofins;
  // A single situation edit serves PIS and COFINS on this page and is bound to the PIS field. The
  // complement page has one for each tax.
  DBEditSituacaoPis =
      campo("DBEditSituacaoPis", p, "Situação Tributária", "SITUACAO_TRIBUTARIA_PIS");
  b_situacao_pis = botao("b_situacao_pis", p, &Tela::b_situacao_pisClick);
  F3(DBEditSituacaoPis, b_situacao_pis);
  DBEditSituacaoPis->OnExit = [this](TObject* s) { DBEditSituacaoPisExit(s); };
  DBTextSituacaoPis = texto("DBTextSituacaoPis", p, "DESCRICAO_SITUACAO_PIS");
  DBEditAliquotaPis = campo("DBEditAliquotaPis", p, "Alíquota PIS", "ALIQUOTA_PERCENTUAL_PIS");
  recalcula(DBEditAliquotaPis);
  DBEditAliquotaCofins =
      campo("DBEditAliquotaCofins", p, "Alíquota COFINS", "ALIQUOTA_PERCENTUAL_COFINS");
  recalcula(DBEditAliquotaCofins);
  // These four edits are the ones locked by the page change handler above; they show results, and
  // just the two rates are open for typing.
  DBEditBasePis = campo("DBEditBasePis", p, "Base Cálculo PIS", "BASE_CALCULO_PIS");
  DBEditValorPis = campo("DBEditValorPis", p, "Valor Imposto", "VALOR_PIS_NFE");
  DBEditBaseCofins = campo("DBEditBaseCofins", p, "Base Cálculo COFINS", "BASE_CALCULO_COFINS");
  DBEditValorCofins = campo("DBEditValorCofins", p, "Valor Imposto", "VALOR_COFINS_NFE");

  // Outros
  p = tsOutros;
  DBEditInss = campo("DBEditInss", p, "INSS", "INSS");
  DBEditIrrf = campo("DBEditIrrf", p, "IRRF", "IRRF");
  DBEditIss = campo("DBEditIss", p, "ISS", "ISS");
  // ISS goes through CalculaISS and not through Recalcula. The rate on the service note page is
  // bound to the same field and leaves through the same method, so either page gives the same
  // result.
  DBEditIss->OnExit = [this](TObject*) { CalculaISS(); };

  // DIFAL, on both pages
  auto difal = [&](TDifal& d, TTabSheet* pg, const std::string& sufixo) {
    auto c = [&](const char* nome, const char* rotulo, const char* f) {
      return campo((nome + sufixo).c_str(), pg, rotulo, f);
    };
    d.Base = c("DBEditBaseDifal", "Base Calc. UF Término", "BASE_CALCULO_ICMS_UF_DESTINO");
    d.AliquotaDestino =
        c("DBEditAliquotaDestino", "Alíquota UF Término", "ALIQ_ICMS_INTERNA_UF_DESTINO");
    d.ValorRemetente = c("DBEditValorRemetente", "Valor ICMS Início", "VALOR_ICMS_INTER_UF_REM");
    d.Reducao =
        c("DBEditReducaoDifal", "Alíquota Redução UF Término", "ALIQ_INT_REDUCAO_DEST_DIFAL");
    d.AliquotaInter = c("DBEditAliquotaInter", "Alíquota InterEstadual", "ALIQUOTA_ICMS_INTER");
    // The interstate rate edit is made and bound but not shown, so the TDifal member still points
    // to a real control.
    d.AliquotaInter->SetVisible(false);
    d.Partilha = c("DBEditPartilha", "Percentual Partilha", "PERCENTUAL_ICMS_INTER_PART");
    d.ValorDestino = c("DBEditValorDestino", "Valor ICMS Término", "VALOR_ICMS_INTER_UF_DESTINO");
    d.PercentualFcp =
        c("DBEditPercentualFcp", "Percentual Combate Pobreza", "PERCENTUAL_COMBATE_POBREZA");
    d.ValorFcp = c("DBEditValorFcp", "Valor Combate Pobreza", "VALOR_COMBATE_POBREZA");
    d.Calcular = Botao(this, "btnCalculoDifal" + sufixo, pg, "Calcular");
    // Captures this alone, because the click comes after the locals of the builder are gone. Both
    // DIFAL buttons call this method, and the sender tells which of them was pressed.
    d.Calcular->OnClick = [this](TObject* s) { btnCalculoDifal1Click(s); };
  };
  difal(Difal, tsDifal, "1");
  // A second name for the same button, not another control.
  btnCalculoDifal1 = Difal.Calcular;

  // ISS of the electronic service notes
  TGroupBox* iss = Grupo(this, "gbISS", TabSheetNFSE, "ISS");
  DBEditBaseIss = campo("DBEditBaseIss", iss, "Base Cálculo", "BASE_CALCULO_ISS");
  DBEditAliquotaIss = campo("DBEditAliquotaIss", iss, "Alíquota ISS", "ISS");
  DBEditAliquotaIss->OnExit = [this](TObject*) { CalculaISS(); };
  DBEditValorIss = campo("DBEditValorIss", iss, "Valor", "VALOR_ISS");
}

// Builds the second tax page, whose edits are bound to the same item fields as those of
// CriaImpostos. The names end in C or 2 because both sets belong to this form and component names
// must differ. Here base and value can be typed, so some exit handlers calculate single fields
// instead of the whole item. Must run after CriaImpostos.
void TF_Nota_Avulsa_Detalhe_Item::CriaComplemento() {
  using Tela = TF_Nota_Avulsa_Detalhe_Item;
  TDataSource* ds = Detalhe() ? Detalhe()->DS_Item_Servico : nullptr;
  auto campo = [this, ds](const char* nome, TWinControl* pai, const char* rotulo, const char* f) {
    Rotulo(this, std::string("lb") + nome, pai, rotulo);
    return CampoDB(this, nome, pai, ds, f);
  };
  auto botao = [this](const char* nome, TWinControl* pai, void (Tela::*h)(TObject*)) {
    TSpeedButton* b = Botao(this, nome, pai, "");
    b->OnClick = [this, h](TObject* s) { (this->*h)(s); };
    return b;
  };
  auto recalcula = [this](TDBEdit* e) {
    e->OnExit = [this](TObject*) {
      if (v_nota_complementar != 1 && Editando()) Recalcula();
    };
  };
  // The same choice for ICMS and for ICMS ST; only the bound field differs. As on the ordinary
  // page, the stored values are "1" and "3".
  auto radio = [this, ds](const char* nome, TWinControl* pai, const char* f) {
    auto* r = make<TDBRadioGroup>(this, nome, pai);
    r->Caption = "Base ICMS calculada com Pauta";
    r->Items.SetItems({"Sim", "Não"});
    r->Values.SetItems({"1", "3"});
    if (ds) r->bind(ds, f);
    return r;
  };
  TWinControl* t = TabSheetComplemento;
  DBEdit15Complemento = campo("DBEdit15Complemento", t, "CFOP", "CODIGO_NATUREZA_OPERACAO");
  b_natureza_complemento = botao("b_natureza_complemento", t, &Tela::b_naturezaClick);
  // Here F3 works only while the button is enabled, so locking the button also locks the lookup.
  // The CFOP edit of the ordinary page has no such condition.
  F3(DBEdit15Complemento, b_natureza_complemento, true);
  DBEdit15Complemento->OnEnter = [this](TObject*) {
    old_cfop = Texto(Item(), "CODIGO_NATUREZA_OPERACAO");
  };
  DBEdit15Complemento->OnExit = [this](TObject* s) { DBEdit15Exit(s); };
  DBEditNcmComplemento = campo("DBEditNcmComplemento", t, "NCM", "CODIGO_NCM");
  PageControlComplemento = make<TPageControl>(this, "PageControlComplemento", t);
  tsIcmsC = Pagina(this, "tsIcmsC", PageControlComplemento, "ICMS");
  tsIcmsStC = Pagina(this, "tsIcmsStC", PageControlComplemento, "ICMS ST");
  tsIpiC = Pagina(this, "tsIpiC", PageControlComplemento, "IPI");
  tsPisC = Pagina(this, "tsPisC", PageControlComplemento, "PIS");
  tsCofinsC = Pagina(this, "tsCofinsC", PageControlComplemento, "COFINS");
  tsOutrosC = Pagina(this, "tsOutrosC", PageControlComplemento, "OUTROS");
  tsIVA = Pagina(this, "tsIVA", PageControlComplemento, "IVA");
  tsDifalC = Pagina(this, "tsDifalC", PageControlComplemento, "DIFAL");
  // Focus goes to the first edit of the five main tax pages; for the other pages foco is null and
  // the focus stays where it was. Focus is moved before recalculating, so the handlers of the edit
  // being left run first.
  PageControlComplemento->OnChange = [this](TObject*) {
    TTabSheet* p = PageControlComplemento->ActivePage();
    TWinControl* foco = p == tsIcmsC     ? DBEditSituacaoIcmsC
                        : p == tsIcmsStC ? DBEditBaseStC
                        : p == tsIpiC    ? DBEditSituacaoIpiC
                        : p == tsPisC    ? DBEditSituacaoPisC
                        : p == tsCofinsC ? DBEditSituacaoCofinsC
                                         : nullptr;
    if (foco && foco->CanFocus()) foco->SetFocus();
    if (v_nota_complementar != 1 && Editando()) Recalcula();
  };

  TWinControl* p = tsIcmsC;
  DBEditSituacaoIcmsC =
      campo("DBEditSituacaoIcmsC", p, "Situação Tributária ICMS", "CODIGO_SITUACAO_TRIBUTARIA");
  b_situacao_icms_c = botao("b_situacao_icms_c", p, &Tela::b_situacao_icmsClick);
  F3(DBEditSituacaoIcmsC, b_situacao_icms_c);
  DBEditSituacaoIcmsC->OnEnter = [this](TObject*) {
    situacaoTributariaICMSAnterior = Texto(Item(), "CODIGO_SITUACAO_TRIBUTARIA");
  };
  DBEditSituacaoIcmsC->OnExit = [this](TObject* s) { SituacaoIcmsExit(s); };
  TextoDB(this, "DBTextSituacaoIcmsC", p, ds, "DESCRICAO_SITUACAO_TRIBUTARIA");
  DBEditBaseIcmsC = campo("DBEditBaseIcmsC", p, "Base Cálculo", "BASE_CALCULO_ICMS");
  // Leaving the base brings the exoneration amount up to date, on complementary notes too, but
  // does not recalculate the rest of the item.
  DBEditBaseIcmsC->OnExit = [this](TObject*) {
    if (Editando()) CalculaValorDesoneracao();
  };
  DBEditIcmsC = campo("DBEditIcmsC", p, "Aliq.", "ICMS");
  recalcula(DBEditIcmsC);
  DBEditReducaoC = campo("DBEditReducaoC", p, "Aliq. Redução", "REDUCAO_BASE_ICMS");
  DBEditReducaoC->OnEnter = [this](TObject*) {
    old_reducao_base_icms = std::max(0.0, Numero(Item(), "REDUCAO_BASE_ICMS"));
  };
  // On a complementary note with a total, just the ICMS base is derived from the reduction, so the
  // other typed figures stay. With total 200 and reduction 10, the amount taken off is 10 * 200 /
  // 100 = 20 and the base becomes 180. In the other cases, a complementary note with total 0 among
  // them, the whole item is recalculated.
  DBEditReducaoC->OnExit = [this](TObject*) {
    TQuery* i = Item();
    const double total = Numero(i, "VALOR_TOTAL");
    if (v_nota_complementar == 1 && total != 0) {
      if (Editando())
        Define(i, "BASE_CALCULO_ICMS",
               Variant(total - RedondaValores(2, Numero(i, "REDUCAO_BASE_ICMS") * total / 100)));
    } else if (Editando()) {
      Recalcula();
    }
    // The same comparison as on the ordinary page: the exoneration step runs only if the reduction
    // differs from the one remembered, and then the new value is remembered.
    if (Numero(i, "REDUCAO_BASE_ICMS") != old_reducao_base_icms) {
      CalculaIcmsDesoneradoItem();
      old_reducao_base_icms = std::max(0.0, Numero(i, "REDUCAO_BASE_ICMS"));
    }
  };
  DBEditValorIcmsC = campo("DBEditValorIcmsC", p, "Valor Imposto", "VALOR_ICMS_NFE");
  DBRadioModalidadeC = radio("DBRadioModalidadeC", p, "MODALIDADE_ICMS");
  lbAliquotaDesoneracaoC = Rotulo(this, "lbAliquotaDesoneracaoC", p, "Alíquota Desoneração");
  DBEditAliquotaDesoneracaoC =
      CampoDB(this, "DBEditAliquotaDesoneracaoC", p, ds, "ALIQUOTA_DESONERACAO");
  lbValorDesoneracaoC = Rotulo(this, "lbValorDesoneracaoC", p, "Valor Desoneração");
  DBEditValorDesoneracaoC = CampoDB(this, "DBEditValorDesoneracaoC", p, ds, "VALOR_DESONERACAO");
  // Attaches the same handlers to the rate edits of both pages, which share one field and one
  // remembered value. The first of them comes from CriaImpostos, which is why that builder has to
  // run earlier.
  for (TDBEdit* e : {DBEditAliquotaDesoneracao, DBEditAliquotaDesoneracaoC}) {
    e->OnEnter = [this](TObject*) {
      old_aliquota_desoneracao = std::max(0.0, Numero(Item(), "ALIQUOTA_DESONERACAO"));
    };
    e->OnExit = [this](TObject*) {
      // Calculated on every exit while editing, whether or not the rate has changed; the
      // remembered rate is renewed afterwards in any case.
      if (Editando()) CalculaValorDesoneracao();
      old_aliquota_desoneracao = std::max(0.0, Numero(Item(), "ALIQUOTA_DESONERACAO"));
    };
  }

  p = tsIcmsStC;
  DBRadioModalidadeStC = radio("DBRadioModalidadeStC", p, "MODALIDADE_ICMS_ST");
  DBEditBaseStC = campo("DBEditBaseStC", p, "Base Cálculo", "BASE_CALCULO_ICMS_ST");
  // Rate and reduction start the recalculation on ordinary notes; base and value have no handler,
  // so on this page they keep what is typed until something else recalculates them.
  DBEditAliquotaStC = campo("DBEditAliquotaStC", p, "Alíquota", "ALIQUOTA_ICMS_ST");
  recalcula(DBEditAliquotaStC);
  DBEditReducaoStC = campo("DBEditReducaoStC", p, "Aliq. Redução", "REDUCAO_BASE_ICMS_ST");
  recalcula(DBEditReducaoStC);
  DBEditValorStC = campo("DBEditValorStC", p, "Valor Imposto", "VALOR_ICMS_ST");

  p = tsIpiC;
  DBEditSituacaoIpiC =
      campo("DBEditSituacaoIpiC", p, "Situação Tributária IPI", "SITUACAO_TRIBUTARIA_IPI");
  b_situacao_ipi_c = botao("b_situacao_ipi_c", p, &Tela::b_situacao_ipiClick);
  F3(DBEditSituacaoIpiC, b_situacao_ipi_c);
  DBEditSituacaoIpiC->OnExit = [this](TObject* s) { SituacaoIpiExit(s); };
  TextoDB(this, "DBTextSituacaoIpiC", p, ds, "DESCRICAO_SITUACAO_IPI");
  // The complement page shows the IPI base as a field of its own, which the ordinary IPI page does
  // not have. Neither it nor the amount below starts a calculation when left.
  DBEditBaseIpiC = campo("DBEditBaseIpiC", p, "Base Cálculo", "BASE_CALCULO_IPI");
  DBEditIpiC = campo("DBEditIpiC", p, "Aliq.", "IPI");
  recalcula(DBEditIpiC);
  DBEditValorIpiC = campo("DBEditValorIpiC", p, "Valor Imposto", "IPI_VALOR");

  // Builds the PIS and the COFINS page from one body. The edits and the button come back through
  // references to the members, so each call fills its own set. The field names are kept as bare
  // pointers in the exit handlers, so they must be string literals or otherwise outlive the form.
  auto pisCofins = [&](TTabSheet* pg, const char* tributo, const char* codigo,
                       const char* descricao, const char* base, const char* aliquota,
                       const char* valor, TDBEdit*& eSituacao, TSpeedButton*& bSituacao,
                       TDBEdit*& eBase, TDBEdit*& eAliquota, TDBEdit*& eValor, const char* sufixo) {
    const std::string s = sufixo;
    eSituacao = campo(("DBEditSituacao" + s).c_str(), pg,
                      (std::string("Situação Tributária ") + tributo).c_str(), codigo);
    bSituacao = Botao(this, "b_situacao_" + s, pg, "");
    // One click method serves both taxes, so it has to go by the sender to know which situation is
    // being looked up.
    bSituacao->OnClick = [this](TObject* x) { b_situacao_pis_cofins_cClick(x); };
    F3(eSituacao, bSituacao);
    eSituacao->OnExit = [this](TObject* x) { SituacaoPisCofinsCExit(x); };
    TextoDB(this, "DBTextSituacao" + s, pg, ds, descricao);
    eBase = campo(("DBEditBase" + s).c_str(), pg, "Base Cálculo", base);
    eAliquota = campo(("DBEditAliquota" + s).c_str(), pg, "Aliq.", aliquota);
    eValor = campo(("DBEditValor" + s).c_str(), pg, "Valor Imposto", valor);
    for (TDBEdit* e : {eBase, eAliquota}) {
      // Captures eBase by value, after it has been assigned, so the copy is the finished edit.
      // Comparing e with it later tells whether the base or the rate was left.
      e->OnExit = [this, base, aliquota, valor, e, eBase](TObject*) {
        TQuery* i = Item();
        // Recalculates ordinary notes first; the lines that follow then set this tax's amount from
        // the base and rate as they stand after that.
        if (v_nota_complementar != 1 && Editando()) Recalcula();
        if (!Editando()) return;
        // Empty fields are stored as 0 before the product is taken, so the row keeps an explicit
        // zero: a base of 1000 without a rate gives rate 0 and value 0.
        if (i->FieldByName(base)->IsNull()) Zera(i, base);
        if (i->FieldByName(aliquota)->IsNull()) Zera(i, aliquota);
        // The typed base is what the deductions start from.
        if (e == eBase) {
          // Converted to std::string because comparing two const char* would compare addresses and
          // not the text.
          if (std::string(base) == "BASE_CALCULO_PIS")
            basePisDigitada = Numero(i, base);
          else
            baseCofinsDigitada = Numero(i, base);
        }
        // Base times rate over 100, stored without rounding here: base 1000 at rate 1.65 gives
        // 16.5. This overwrites an amount typed by hand whenever the base or the rate is left.
        Define(i, valor, Variant(Numero(i, aliquota) * Numero(i, base) / 100));
      };
    }
  };
  pisCofins(tsPisC, "PIS", "SITUACAO_TRIBUTARIA_PIS", "DESCRICAO_SITUACAO_PIS", "BASE_CALCULO_PIS",
            "ALIQUOTA_PERCENTUAL_PIS", "VALOR_PIS_NFE", DBEditSituacaoPisC, b_situacao_pis_c,
            DBEditBasePisC, DBEditAliquotaPisC, DBEditValorPisC, "PisC");
  pisCofins(tsCofinsC, "COFINS", "SITUACAO_TRIBUTARIA_COFINS", "DESCRICAO_SITUACAO_COFINS",
            "BASE_CALCULO_COFINS", "ALIQUOTA_PERCENTUAL_COFINS", "VALOR_COFINS_NFE",
            DBEditSituacaoCofinsC, b_situacao_cofins_c, DBEditBaseCofinsC, DBEditAliquotaCofinsC,
            DBEditValorCofinsC, "CofinsC");

  p = tsOutrosC;
  // These three edits are not kept in members, so code can reach them only as components, by name.
  // They also have no exit handler: the ISS rate typed here does not go through CalculaISS as it
  // does on the other pages.
  campo("DBEditInssC", p, "INSS", "INSS");
  campo("DBEditIrrfC", p, "IRRF", "IRRF");
  campo("DBEditIssC", p, "ISS", "ISS");

  TGroupBox* iva = Grupo(this, "gbIVA", tsIVA, "IVA");
  // The IVA page is another view of the ICMS fields: rubro, base, rate and value are bound to the
  // columns the ICMS page uses, and the inciso alone has its own. A change on one page therefore
  // appears on the other. The lookup is shared with ICMS, but the exit method is separate.
  DBEditRubro = campo("DBEditRubro", iva, "Rubro", "CODIGO_SITUACAO_TRIBUTARIA");
  b_rubro = botao("b_rubro", iva, &Tela::b_situacao_icmsClick);
  F3(DBEditRubro, b_rubro);
  DBEditRubro->OnExit = [this](TObject* s) { DBEditRubroExit(s); };
  DBTextRubro = TextoDB(this, "DBTextRubro", iva, ds, "DESCRICAO_SITUACAO_TRIBUTARIA");
  DBEditInciso = campo("DBEditInciso", iva, "Inciso", "IVA_INCISO");
  DBEditBaseIva = campo("DBEditBaseIva", iva, "Base Cálculo", "BASE_CALCULO_ICMS");
  DBEditAliquotaIva = campo("DBEditAliquotaIva", iva, "Alíquota", "ICMS");
  recalcula(DBEditAliquotaIva);
  DBEditValorIva = campo("DBEditValorIva", iva, "Valor Imposto", "VALOR_ICMS_NFE");

  // DIFAL of the complement page
  auto c = [&](const char* nome, const char* rotulo, const char* f) {
    return campo(nome, tsDifalC, rotulo, f);
  };
  // A reference, not a copy: the pointers assigned below must end up in the member
  // DifalComplemento.
  TDifal& d = DifalComplemento;
  d.Base = c("DBEditBaseDifal2", "Base Calc. UF Término", "BASE_CALCULO_ICMS_UF_DESTINO");
  d.AliquotaDestino =
      c("DBEditAliquotaDestino2", "Alíquota UF Término", "ALIQ_ICMS_INTERNA_UF_DESTINO");
  d.ValorRemetente = c("DBEditValorRemetente2", "Valor ICMS Início", "VALOR_ICMS_INTER_UF_REM");
  d.Reducao =
      c("DBEditReducaoDifal2", "Alíquota Redução UF Término", "ALIQ_INT_REDUCAO_DEST_DIFAL");
  d.AliquotaInter = c("DBEditAliquotaInter2", "Alíquota InterEstadual", "ALIQUOTA_ICMS_INTER");
  d.AliquotaInter->SetVisible(false);
  d.Partilha = c("DBEditPartilha2", "Percentual Partilha", "PERCENTUAL_ICMS_INTER_PART");
  d.ValorDestino = c("DBEditValorDestino2", "Valor ICMS Término", "VALOR_ICMS_INTER_UF_DESTINO");
  d.PercentualFcp =
      c("DBEditPercentualFcp2", "Percentual Combate Pobreza", "PERCENTUAL_COMBATE_POBREZA");
  d.ValorFcp = c("DBEditValorFcp2", "Valor Combate Pobreza", "VALOR_COMBATE_POBREZA");
  d.Calcular = Botao(this, "btnCalculoDifal2", tsDifalC, "Calcular");
  // Goes to the method of the first DIFAL button, so both pages follow one calculation.
  d.Calcular->OnClick = [this](TObject* s) { btnCalculoDifal1Click(s); };
}

// Builds the two lists of referenced notes. The grids only show rows; adding, changing and
// removing go through the buttons. Needs the data sources and both queries from CriaDatasets.
void TF_Nota_Avulsa_Detalhe_Item::CriaExportacao() {
  using Tela = TF_Nota_Avulsa_Detalhe_Item;
  TDataSource* ds = Detalhe() ? Detalhe()->DS_Item_Servico : nullptr;
  TWinControl* t = TabSheetExport;
  Rotulo(this, "lbDrawnback", t, "Drawnback");
  DBEditDrawnback = CampoDB(this, "DBEditDrawnback", t, ds, "NUMERO_DRAWNBACK");
  PageControlExportacao = make<TPageControl>(this, "PageControlExportacao", t);
  tsExportacaoIndireta = Pagina(this, "tsExportacaoIndireta", PageControlExportacao,
                                "Nota Entrada Referênciada(Exportação Indireta)");
  tsExportacaoLote = Pagina(this, "tsExportacaoLote", PageControlExportacao,
                            "Nota Saída Referênciada (Remessa Formação Lote)");
  // Reopens just the list that is coming into view, for the current item. The other list is loaded
  // when its own page is chosen, so it may hold the rows of an earlier item until then.
  PageControlExportacao->OnChange = [this](TObject*) {
    // The key is read from the item each time the page changes, not when the handler is set, so
    // the list follows the item that is current at that moment.
    const Variant item = Item()->FieldByName("SEQUENCIAL_ITEM_NOTA_SERVICO")->Value();
    TQuery* q = PageControlExportacao->ActivePage() == tsExportacaoLote ? Q_ItemExportacaoSaida
                                                                        : Q_ItemExportacao;
    Reabre(q, {{"SEQUENCIAL_ITEM_NOTA_SERVICO", item}});
  };
  auto botao = [this](const char* nome, TWinControl* pai, const char* dica,
                      void (Tela::*h)(TObject*)) {
    TSpeedButton* b = Botao(this, nome, pai, "", dica);
    b->OnClick = [this, h](TObject* s) { (this->*h)(s); };
    return b;
  };
  DBGridExportacao = make<TDBGrid>(this, "DBGridExportacao", tsExportacaoIndireta);
  DBGridExportacao->ReadOnly = true;
  DBGridExportacao->SetDataSource(DS_ItemExportacao);
  // QUANTIDADE here is the quantity of the incoming note's item, and QUANTIDADE_EXPORTADA the part
  // of it used by this item. Names must match the columns of kSqlItemExportacao.
  for (auto [campo, titulo] :
       std::vector<std::pair<const char*, const char*>>{{"ESPECIE", "Espécie"},
                                                        {"SERIE", "Série"},
                                                        {"NOTA_ENTRADA", "Documento"},
                                                        {"FORNECEDOR", "Fornecedor"},
                                                        {"DATA_EMISSAO", "Emissão"},
                                                        {"QUANTIDADE", "Qtd. Compra"},
                                                        {"QUANTIDADE_EXPORTADA", "Qtd. Exportada"},
                                                        {"NUMERO_RE", "Nro. RE"}})
    ColunaDB(DBGridExportacao, campo, titulo);
  b_inclui_exportacao = botao("b_inclui_exportacao", tsExportacaoIndireta,
                              "Inclui Nota Referenciada", &Tela::b_inclui_exportacaoClick);
  b_altera_exportacao =
      botao("b_altera_exportacao", tsExportacaoIndireta, "Altera Nota Relacionada de exportação",
            &Tela::b_altera_exportacaoClick);
  b_exclui_exportacao =
      botao("b_exclui_exportacao", tsExportacaoIndireta, "Exclui Nota Relacionada de Exportação",
            &Tela::b_exclui_exportacaoClick);
  DBGridExportacaoSaida = make<TDBGrid>(this, "DBGridExportacaoSaida", tsExportacaoLote);
  DBGridExportacaoSaida->ReadOnly = true;
  DBGridExportacaoSaida->SetDataSource(DS_ItemExportacaoSaida);
  // Shows QUANTIDADE_LOTE instead of QUANTIDADE: in this query the latter is the quantity of the
  // service note item itself, while the former comes from the balance function for the remittance
  // note.
  for (auto [campo, titulo] :
       std::vector<std::pair<const char*, const char*>>{{"ESPECIE", "Espécie"},
                                                        {"SERIE", "Série"},
                                                        {"NOTA_SAIDA", "Documento"},
                                                        {"CLIENTE", "Cliente"},
                                                        {"DATA_EMISSAO", "Emissão"},
                                                        {"QUANTIDADE_LOTE", "Qtde Lote"},
                                                        {"QUANTIDADE_EXPORTADA", "Qtde Exportada"},
                                                        {"NUMERO_RE", "Nro. RE"}})
    ColunaDB(DBGridExportacaoSaida, campo, titulo);
  // A double click does the same as the change button. Just this grid has the shortcut; the list
  // of incoming notes is changed through its button.
  DBGridExportacaoSaida->OnDblClick = [this](TObject* s) { b_altera_remessaClick(s); };
  b_inclui_remessa = botao("b_inclui_remessa", tsExportacaoLote,
                           "Inclui Nota Referenciada de Remessa", &Tela::b_inclui_remessaClick);
  b_altera_remessa = botao("b_altera_remessa", tsExportacaoLote,
                           "Altera Nota Relacionada de Remessa", &Tela::b_altera_remessaClick);
  b_exclui_remessa = botao("b_exclui_remessa", tsExportacaoLote,
                           "Exclui Nota Relacionada de Remessa", &Tela::b_exclui_remessaClick);
  // The format is set in AfterOpen so that it is applied to the fields present after each opening,
  // whenever the list is reloaded.
  for (TQuery* q : {Q_ItemExportacao, Q_ItemExportacaoSaida})
    q->AfterOpen = [](TDataSet& d) {
      // One list of names serves both queries. FindField returns null for a name a query lacks,
      // such as QUANTIDADE_LOTE among the incoming notes, and that name is then skipped.
      for (const char* c : {"QUANTIDADE", "QUANTIDADE_EXPORTADA", "QUANTIDADE_LOTE"})
        if (TField* f = d.FindField(c)) f->DisplayFormat = "###,###0.000";
    };
}

// Builds the asset pages: the assets linked to the item, the write-off and the new location. The
// asset grid works on its own query, while the other two pages write fields of the item row.
void TF_Nota_Avulsa_Detalhe_Item::CriaPatrimonio() {
  using Tela = TF_Nota_Avulsa_Detalhe_Item;
  TDataSource* ds = Detalhe() ? Detalhe()->DS_Item_Servico : nullptr;
  auto botao = [this](const char* nome, TWinControl* pai, void (Tela::*h)(TObject*)) {
    TSpeedButton* b = Botao(this, nome, pai, "");
    b->OnClick = [this, h](TObject* s) { (this->*h)(s); };
    return b;
  };
  PageControlPatrimonio = make<TPageControl>(this, "PageControlPatrimonio", tsPatrimonio);
  tsBens = Pagina(this, "tsBens", PageControlPatrimonio, "Bens");
  tsBaixa = Pagina(this, "tsBaixa", PageControlPatrimonio, "Baixa");
  tsLocalizacao = Pagina(this, "tsLocalizacao", PageControlPatrimonio, "Localização");
  DBGridBens = make<TDBGrid>(this, "DBGridBens", tsBens);
  DBGridBens->ReadOnly = true;
  DBGridBens->SetDataSource(DS_Bens);
  ColunaDB(DBGridBens, "CODIGO_BEM", "Código");
  ColunaDB(DBGridBens, "DESCRICAO", "Descrição");
  b_inclui_bem = Botao(this, "b_inclui_bem", tsBens, "", "Inclui Adiantamento");
  b_inclui_bem->OnClick = [this](TObject* s) { b_inclui_bemClick(s); };
  b_exclui_bem = Botao(this, "b_exclui_bem", tsBens, "", "Exclui Adiantamento");
  b_exclui_bem->OnClick = [this](TObject* s) { b_exclui_bemClick(s); };

  TWinControl* p = tsBaixa;
  Rotulo(this, "lbTipoBaixa", p, "Tipo Baixa");
  DBEditTipoBaixa = CampoDB(this, "DBEditTipoBaixa", p, ds, "ID_TIPO_BAIXA_BEM");
  b_tipo_baixa = botao("b_tipo_baixa", p, &Tela::b_tipo_baixaClick);
  // The asset lookups pass true, so when their button is disabled F3 does nothing either.
  F3(DBEditTipoBaixa, b_tipo_baixa, true);
  DBTextTipoBaixa = TextoDB(this, "DBTextTipoBaixa", p, ds, "DESC_TIPO_BAIXA");
  // Leaving the code looks its description up and puts it in the item row, from where
  // DBTextTipoBaixa shows it. When browsing nothing is looked up, as the row could not take the
  // result.
  DBEditTipoBaixa->OnExit = [this](TObject*) {
    TQuery* i = Item();
    if (!Editando()) return;
    // With operacao_controle_patrimonial equal to "T" the search accepts only types classified
    // 'T'; otherwise the extra condition is empty and the code alone decides.
    const Variant d =
        BuscaValorCampo("VORTA_FIS.TIPO_BAIXA_BEM", "Descricao", "ID_TIPO_BAIXA_BEM",
                        i->FieldByName("ID_TIPO_BAIXA_BEM")->Value(),
                        operacao_controle_patrimonial == "T" ? "CLASSIFICACAO = 'T'" : "");
    Define(i, "DESC_TIPO_BAIXA", d);
  };
  Rotulo(this, "lbObservacaoBaixa", p, "Observações");
  DBMemoBaixa = make<TDBMemo>(this, "DBMemoBaixa", p);
  if (ds) DBMemoBaixa->bind(ds, "OBSERVACAO_BAIXA_BEM");

  p = tsLocalizacao;
  Rotulo(this, "lbObjetoCusto", p, "Objeto Custo");
  DBEditObjetoCusto = CampoDB(this, "DBEditObjetoCusto", p, ds, "CODIGO_OBJETO_CUSTO_BEM");
  b_objeto_custo = botao("b_objeto_custo", p, &Tela::b_objeto_custoClick);
  F3(DBEditObjetoCusto, b_objeto_custo, true);
  DBTextObjetoCusto = TextoDB(this, "DBTextObjetoCusto", p, ds, "DESC_OBJETO_CUSTO");
  // The search is limited to active cost objects through ATIVO = 1, so the code of an inactive one
  // does not bring its description.
  DBEditObjetoCusto->OnExit = [this](TObject*) {
    if (!Editando()) return;
    Define(Item(), "DESC_OBJETO_CUSTO",
           BuscaValorCampo("VORTA_GER.OBJETO_CUSTO", "DESCRICAO", "CODIGO_OBJETO_CUSTO",
                           Item()->FieldByName("CODIGO_OBJETO_CUSTO_BEM")->Value(), "ATIVO = 1"));
  };
  Rotulo(this, "lbLocal", p, "Local");
  DBEditLocal = CampoDB(this, "DBEditLocal", p, ds, "ID_LOCAL_BEM");
  b_local = botao("b_local", p, &Tela::b_localClick);
  F3(DBEditLocal, b_local, true);
  DBTextLocal = TextoDB(this, "DBTextLocal", p, ds, "DESC_LOCAL");
  // Works like the cost object, but without an extra condition: the location is found by its ID
  // alone.
  DBEditLocal->OnExit = [this](TObject*) {
    if (!Editando()) return;
    Define(Item(), "DESC_LOCAL",
           BuscaValorCampo("VORTA_FIS.LOCAL", "DESCRICAO", "ID_LOCAL",
                           Item()->FieldByName("ID_LOCAL_BEM")->Value()));
  };
  Rotulo(this, "lbResponsavel", p, "Responsável");
  // The only one of the three location fields without a description text or an exit handler: what
  // is typed or picked is stored as it is.
  DBEditResponsavel = CampoDB(this, "DBEditResponsavel", p, ds, "RESPONSAVEL_BEM");
  b_responsavel = botao("b_responsavel", p, &Tela::b_responsavelClick);
  F3(DBEditResponsavel, b_responsavel, true);
  Rotulo(this, "lbObservacaoLocal", p, "Observações");
  DBMemoLocal = make<TDBMemo>(this, "DBMemoLocal", p);
  if (ds) DBMemoLocal->bind(ds, "OBSERVACAO_LOCAL_BEM");
}

// The base class is set up first. The two export dialogs are made here and not in the constructor,
// so code running before this event must not count on F_Exportacao or F_ExportacaoRemessa.
void TF_Nota_Avulsa_Detalhe_Item::FormCreate(TObject* Sender) {
  TF_DetailGrid2::FormCreate(Sender);
  F_Exportacao =
      make<TF_Nota_Avulsa_Detalhe_item_exportacao>(this, "F_Nota_Avulsa_Detalhe_item_exportacao");
  F_ExportacaoRemessa = make<TF_NotaAvulsaDetalheItemExportacaoRemessa>(
      this, "F_NotaAvulsaDetalheItemExportacaoRemessa");
}

// Releases both dialogs after the base class has finished its own work. The null tests let it run
// when FormCreate never got as far as creating them.
void TF_Nota_Avulsa_Detalhe_Item::FormDestroy(TObject* Sender) {
  TF_DetailGrid2::FormDestroy(Sender);
  if (F_Exportacao) F_Exportacao->Free();
  if (F_ExportacaoRemessa) F_ExportacaoRemessa->Free();
  // With the pointers cleared, a later test finds no dialog, and a second call would not free the
  // same object twice.
  F_Exportacao = nullptr;
  F_ExportacaoRemessa = nullptr;
}

}  // namespace vorta
