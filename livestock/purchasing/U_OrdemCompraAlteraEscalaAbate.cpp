/*
 * Shows one day's slaughter schedule for a company and production line, and lets the user move a
 * batch earlier or later, add one for the open order or delete one. FormShow takes line and day
 * from the order forms F_OrdemCompra and F_OrdemCompraDetalhe, which must both exist, and
 * B_LocalizaClick then loads grid and totals. Additions and deletions are cached in MainTable and
 * sent to the database by its after-post and after-delete handlers, while moves run stored
 * procedures directly. After each change the schedule is read again, and the move buttons follow
 * the day's state.
 */
#include "livestock/purchasing/U_OrdemCompraAlteraEscalaAbate.h"

#include "frame/ConstroiTela.h"
#include "frame/FonteDados.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasSequencia.h"
#include "livestock/purchasing/U_OrdemCompra.h"
#include "livestock/purchasing/U_OrdemCompraDetalhe.h"
#include "platform/core/Exceptions.h"

namespace vorta {

namespace {

// The day's batches of the company and line (0 every line), each with the
// heads its pens hold of the order's receptions, by kind, and the day's
// totals beside each.
const char* const kSqlEscala = R"sql(
SELECT /*PRG# 3359*/ X.*,
       SUM(X.QUANTIDADE_TOURO + X.QUANTIDADE_BOI + X.QUANTIDADE_VACA) OVER () QUANTIDADE_TOTAL,
       SUM(X.QUANTIDADE_TOURO) OVER () QUANTIDADE_TOURO_TOTAL,
       SUM(X.QUANTIDADE_OVINOS) OVER () QUANTIDADE_OVINOS_TOTAL,
       SUM(X.QUANTIDADE_BOI) OVER () QUANTIDADE_BOI_TOTAL,
       SUM(X.QUANTIDADE_VACA) OVER () QUANTIDADE_VACA_TOTAL,
       SUM(X.QUANTIDADE_PREVISTA) OVER () QUANTIDADE_PREVISTA_TOTAL
  FROM (SELECT Y.*,
               CASE WHEN Y.QUANTIDADE > 0 THEN Y.QUANTIDADE ELSE Y.QUANTIDADE_ITENS END
                 QUANTIDADE_PREVISTA
          FROM (SELECT L.DATA, L.ID_ORDEM_COMPRA_GADO, L.ID_LOTE_ABATE, L.SEQUENCIA, L.NUMERO_LOTE,
                       L.SITUACAO_LOTE, L.DATA_INICIO, L.DATA_FIM,
                       SUBSTR(VORTA_PEC.PKG_LOTE_ABATE.CURRAIS(L.ID_LOTE_ABATE), 1, 40) CURRAL,
                       SUBSTR(NVL(VORTA_PEC.PKG_LOTE_ABATE.PROPRIEDADE_RURAL_LOTE(L.ID_LOTE_ABATE),
                                  NVL(VORTA_PEC.PKG_LOTE_ABATE.PROPRIEDADE_RURAL(
                                        L.ID_ORDEM_COMPRA_GADO), PR.DESCRICAO)), 1, 200)
                         PROCEDENCIA,
                       CASE WHEN VORTA_PEC.PKG_LOTE_ABATE.NOME_PECUARISTA_LOTE(L.ID_LOTE_ABATE)
                                 IS NOT NULL
                            THEN SUBSTR(VORTA_PEC.PKG_LOTE_ABATE.NOME_PECUARISTA_LOTE(
                                          L.ID_LOTE_ABATE), 1, 200)
                            WHEN O.ID_ENTIDADE_PROPRIETARIO IS NULL THEN A.NOME
                            ELSE NVL(SUBSTR(VORTA_PEC.PKG_LOTE_ABATE.NOME_PECUARISTA(
                                              L.ID_ORDEM_COMPRA_GADO), 1, 200), P.NOME) END
                         PECUARISTA,
                       SUBSTR(VORTA_PEC.PKG_ESPECIE_GADO.ESPECIE_GADO(L.ID_ORDEM_COMPRA_GADO, NULL,
                                                                     L.ID_LOTE_ABATE), 1, 200)
                         ESPECIE,
                       (SELECT NVL(SUM(C.QUANTIDADE), 0)
                          FROM VORTA_PEC.LOTE_ABATE_CURRAL C
                          JOIN VORTA_PEC.ITEM_RECEBIMENTO_GADO I
                            ON I.ID_ITEM_RECEBIMENTO_GADO = C.ID_ITEM_RECEBIMENTO_GADO
                          JOIN VORTA_PEC.RECEBIMENTO_GADO R
                            ON R.ID_RECEBIMENTO_GADO = I.ID_RECEBIMENTO_GADO
                         WHERE C.ID_LOTE_ABATE = L.ID_LOTE_ABATE
                           AND R.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO) QUANTIDADE,
                       (SELECT NVL(SUM(IO.QUANTIDADE), 0) FROM VORTA_PEC.ITEM_ORDEM_COMPRA_GADO IO
                         WHERE IO.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO) QUANTIDADE_ITENS,
                       SUBSTR(L.OBSERVACOES, 1, 200) OBSERVACOES,
                       (SELECT NVL(SUM(CASE WHEN E.DESCRICAO = 'TOURO' AND E.SEXO = 'M'
                                            THEN C.QUANTIDADE ELSE 0 END), 0)
                          FROM VORTA_PEC.LOTE_ABATE_CURRAL C
                          JOIN VORTA_PEC.ITEM_RECEBIMENTO_GADO I
                            ON I.ID_ITEM_RECEBIMENTO_GADO = C.ID_ITEM_RECEBIMENTO_GADO
                          JOIN VORTA_PEC.RECEBIMENTO_GADO R
                            ON R.ID_RECEBIMENTO_GADO = I.ID_RECEBIMENTO_GADO
                          JOIN VORTA_PEC.ESPECIE_GADO E ON E.ID_ESPECIE_GADO = I.ID_ESPECIE_GADO
                         WHERE C.ID_LOTE_ABATE = L.ID_LOTE_ABATE
                           AND R.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO) QUANTIDADE_TOURO,
                       (SELECT NVL(SUM(CASE WHEN E.DESCRICAO = 'OVINOS' AND E.SEXO = 'M'
                                            THEN C.QUANTIDADE ELSE 0 END), 0)
                          FROM VORTA_PEC.LOTE_ABATE_CURRAL C
                          JOIN VORTA_PEC.ITEM_RECEBIMENTO_GADO I
                            ON I.ID_ITEM_RECEBIMENTO_GADO = C.ID_ITEM_RECEBIMENTO_GADO
                          JOIN VORTA_PEC.RECEBIMENTO_GADO R
                            ON R.ID_RECEBIMENTO_GADO = I.ID_RECEBIMENTO_GADO
                          JOIN VORTA_PEC.ESPECIE_GADO E ON E.ID_ESPECIE_GADO = I.ID_ESPECIE_GADO
                         WHERE C.ID_LOTE_ABATE = L.ID_LOTE_ABATE
                           AND R.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO) QUANTIDADE_OVINOS,
                       (SELECT NVL(SUM(CASE WHEN E.SEXO = 'M' AND E.DESCRICAO NOT IN ('TOURO', 'OVINOS')
                                            THEN C.QUANTIDADE ELSE 0 END), 0)
                          FROM VORTA_PEC.LOTE_ABATE_CURRAL C
                          JOIN VORTA_PEC.ITEM_RECEBIMENTO_GADO I
                            ON I.ID_ITEM_RECEBIMENTO_GADO = C.ID_ITEM_RECEBIMENTO_GADO
                          JOIN VORTA_PEC.RECEBIMENTO_GADO R
                            ON R.ID_RECEBIMENTO_GADO = I.ID_RECEBIMENTO_GADO
                          JOIN VORTA_PEC.ESPECIE_GADO E ON E.ID_ESPECIE_GADO = I.ID_ESPECIE_GADO
                         WHERE C.ID_LOTE_ABATE = L.ID_LOTE_ABATE
                           AND R.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO) QUANTIDADE_BOI,
                       (SELECT NVL(SUM(CASE WHEN E.SEXO = 'F' THEN C.QUANTIDADE ELSE 0 END), 0)
                          FROM VORTA_PEC.LOTE_ABATE_CURRAL C
                          JOIN VORTA_PEC.ITEM_RECEBIMENTO_GADO I
                            ON I.ID_ITEM_RECEBIMENTO_GADO = C.ID_ITEM_RECEBIMENTO_GADO
                          JOIN VORTA_PEC.RECEBIMENTO_GADO R
                            ON R.ID_RECEBIMENTO_GADO = I.ID_RECEBIMENTO_GADO
                          JOIN VORTA_PEC.ESPECIE_GADO E ON E.ID_ESPECIE_GADO = I.ID_ESPECIE_GADO
                         WHERE C.ID_LOTE_ABATE = L.ID_LOTE_ABATE
                           AND R.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO) QUANTIDADE_VACA,
                       NVL(SUBSTR(O.OBSERVACAO_RECEBIMENTO, 1, 250),
                           SUBSTR(VORTA_PEC.PKG_LOTE_ABATE.OBSERVACAO_CURRAIS(L.ID_LOTE_ABATE), 1,
                                  70)) OBSERVACAO_RECEBIMENTO,
                       L.RASTREADO, DECODE(L.RASTREADO, 0, 'Não', 1, 'Sim') LOTE_RASTREAO,
                       PR.DESCRICAO PROPRIEDADE_RURAL
                  FROM VORTA_PEC.LOTE_ABATE L
                  JOIN VORTA_PEC.ORDEM_COMPRA_GADO O
                    ON O.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO
                  LEFT JOIN VORTA_VEN.ENTIDADE A ON A.ID_ENTIDADE = O.ID_ENTIDADE_ACESSOR
                  LEFT JOIN VORTA_VEN.ENTIDADE P ON P.ID_ENTIDADE = O.ID_ENTIDADE_PROPRIETARIO
                  LEFT JOIN VORTA_PEC.PROPRIEDADE_RURAL PR
                    ON PR.ID_PROPRIEDADE_RURAL = O.ID_PROPRIEDADE_RURAL
                 WHERE L.DATA = :DATA_ABATE
                   AND O.CODIGO_EMPRESA = :CODIGO_EMPRESA
                   AND (:ID_LINHA_PRODUCAO = 0 OR O.ID_LINHA_PRODUCAO = :ID_LINHA_PRODUCAO)) Y) X
/* Clausula WHERE */
/* Clausula ORDER BY */ ORDER BY X.SEQUENCIA, X.NUMERO_LOTE
)sql";

// Stores only these four columns. The rancher's name and RASTREADO, which MainTableAfterInsert
// also fills, live in the grid's row until the schedule is read again.
const char* const kSqlInsereLote = R"sql(
insert /*PRG# 3359*/ into VORTA_PEC.LOTE_ABATE (ID_LOTE_ABATE, SEQUENCIA, DATA, ID_ORDEM_COMPRA_GADO)
values (:ID_LOTE_ABATE, :SEQUENCIA, :DATA, :ID_ORDEM_COMPRA_GADO)
)sql";

// The OLD_ prefix asks for the key's value as it was read, so the row deleted is the one that was
// loaded.
const char* const kSqlExcluiLote = R"sql(
delete /*PRG# 3359*/ from VORTA_PEC.LOTE_ABATE where ID_LOTE_ABATE = :OLD_ID_LOTE_ABATE
)sql";

// Active lines of process kind 'M' in companies the user may work with. Lines of the session's
// current company rank 1 and the others 2, so the first row belongs to the current company
// whenever it has such a line; FormCreate relies on that first row.
const char* const kSqlEmpresa = R"sql(
SELECT /*PRG# 3359*/ L.id_linha_producao, L.codigo_empresa, L.descricao,
       DECODE(L.CODIGO_EMPRESA, VORTA.PKG_VORTA.Get_Empresa, 1, 2) CAMPO_ORDEM
  FROM VORTA_PCP.LINHA_PRODUCAO L, VORTA_FIS.EMPRESA E
 WHERE E.CODIGO_EMPRESA = L.CODIGO_EMPRESA
   AND L.ATIVA = 1
   AND L.tipo_processo = 'M'
   AND VORTA.PERMISSAO_EMPRESA(L.codigo_empresa) = 1
 ORDER BY CAMPO_ORDEM, L.DESCRICAO
)sql";

// Heads in pens of received items over the day's batches of the line.
const char* const kSqlTotal = R"sql(
SELECT /*PRG# 3359*/ NVL(SUM(CASE WHEN E.SEXO = 'M' THEN C.QUANTIDADE ELSE 0 END), 0) TOTAL_BOI,
       NVL(SUM(CASE WHEN E.SEXO = 'F' THEN C.QUANTIDADE ELSE 0 END), 0) TOTAL_VACA,
       NVL(SUM(C.QUANTIDADE), 0) TOTAL_GERAL
  FROM VORTA_PEC.LOTE_ABATE L
  JOIN VORTA_PEC.ORDEM_COMPRA_GADO O ON O.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO
  JOIN VORTA_PEC.LOTE_ABATE_CURRAL C ON C.ID_LOTE_ABATE = L.ID_LOTE_ABATE
  JOIN VORTA_PEC.ITEM_RECEBIMENTO_GADO I ON I.ID_ITEM_RECEBIMENTO_GADO = C.ID_ITEM_RECEBIMENTO_GADO
  JOIN VORTA_PEC.ESPECIE_GADO E ON E.ID_ESPECIE_GADO = I.ID_ESPECIE_GADO
 WHERE L.DATA = :DATA_ABATE
   AND O.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND (:ID_LINHA_PRODUCAO = 0 OR O.ID_LINHA_PRODUCAO = :ID_LINHA_PRODUCAO)
)sql";

// An aggregate without grouping returns one row even when the day has no batch, with a null
// maximum. Unlike the schedule query, it has no "0 means every line" case: the line must match.
const char* const kSqlSequencia = R"sql(
SELECT /*PRG# 3359*/ max(L.sequencia) sequencia
  FROM VORTA_PEC.LOTE_ABATE L, VORTA_PEC.ORDEM_COMPRA_GADO O
 WHERE O.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO
   AND L.DATA = :data
   AND O.codigo_empresa = :codigo_empresa
   AND O.id_linha_producao = :id_linha_producao
)sql";

// FECHAMENTO_ESCALA_ABATE equal to 1 means that batches can no longer be moved once a carcass of
// the day has been weighed.
const char* const kSqlParametros = R"sql(
SELECT /*PRG# 3359*/ CODIGO_EMPRESA, FECHAMENTO_ESCALA_ABATE
  FROM VORTA_PEC.PARAMETROS
 WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA
)sql";

// Counts the day's weighed carcasses for the whole company, not for the line: a weighing on one
// line also counts against moves on the others.
const char* const kSqlCarcacaPesagem = R"sql(
SELECT /*PRG# 3359*/ COUNT(1) abatidos
  FROM VORTA_PEC.LOTE_ABATE L
  JOIN VORTA_PEC.ORDEM_COMPRA_GADO O ON O.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO
  JOIN VORTA_PEC.CARCACA_PESAGEM C ON C.ID_LOTE_ABATE = L.ID_LOTE_ABATE
 WHERE L.DATA = :data_abate
   AND O.codigo_empresa = :codigo_empresa
)sql";

// Tells whether the database has the INAC schema at all; only then is its export history queried.
const char* const kSqlUsuario = R"sql(
SELECT /*PRG# 3359*/ username FROM All_users WHERE username = 'INAC'
)sql";

// A row here means the day's schedule was already exported for the company, and TravaExportacao
// then locks it.
const char* const kSqlINAC = R"sql(
SELECT /*PRG# 3359*/ DATA_ABATE, CODIGO_EMPRESA
  FROM INAC.HISTORICO_EXPORTACAO_ESCALA
 WHERE DATA_ABATE = :DATA_ABATE
   AND CODIGO_EMPRESA = :CODIGO_EMPRESA
)sql";

// Any row means that the batch has pens allocated, which forbids its deletion.
const char* const kSqlCurrais = R"sql(
Select /*PRG# 3359*/ id_lote_abate From vorta_pec.lote_abate_curral Where id_lote_abate = :id_lote_abate
)sql";

// The COMMIT inside the block makes the move permanent at once, together with anything else
// pending in the same transaction; the form cannot take it back afterwards.
const char* const kSqlAdianta = R"sql(
BEGIN
VORTA_PEC.PKG_LOTE_ABATE.ADIANTA_ABATE(:ID_LOTE_ABATE, :DATA, :CODIGO_EMPRESA, :ID_LINHA_PRODUCAO);
COMMIT;
END;
)sql";

// Takes the same parameters as kSqlAdianta, so that Move can run either one.
const char* const kSqlRetarda = R"sql(
BEGIN
VORTA_PEC.PKG_LOTE_ABATE.RETARDA_ABATE(:ID_LOTE_ABATE, :DATA, :CODIGO_EMPRESA, :ID_LINHA_PRODUCAO);
COMMIT;
END;
)sql";

}  // namespace

// Creates the queries and controls but opens nothing. FormCreate opens the lines and parameters,
// and FormShow loads the schedule.
TF_OrdemCompraAlteraEscalaAbate::TF_OrdemCompraAlteraEscalaAbate(TComponent* owner)
    : TF_EntryGrid5(owner) {
  Caption = "Altera Escala de Abate";
  Width = 980;
  Height = 560;
  MainTable->SQL.SetText(kSqlEscala);
  // The sizes are fixed here because most of these columns are computed in the SELECT. 250 fits
  // the longest cut made there, that of OBSERVACAO_RECEBIMENTO; a longer SUBSTR needs a larger
  // size here.
  for (const char* c : {"CURRAL", "PROCEDENCIA", "PECUARISTA", "ESPECIE", "OBSERVACOES",
                        "OBSERVACAO_RECEBIMENTO", "PROPRIEDADE_RURAL"})
    MainTable->SetFieldType(c, ftString, 250);
  // Three characters hold the two decoded texts, 'Não' and 'Sim'.
  MainTable->SetFieldType("LOTE_RASTREAO", ftString, 3);
  for (const char* c :
       {"QUANTIDADE", "QUANTIDADE_ITENS", "QUANTIDADE_PREVISTA", "QUANTIDADE_TOURO",
        "QUANTIDADE_OVINOS", "QUANTIDADE_BOI", "QUANTIDADE_VACA", "QUANTIDADE_TOTAL",
        "QUANTIDADE_TOURO_TOTAL", "QUANTIDADE_OVINOS_TOTAL", "QUANTIDADE_BOI_TOTAL",
        "QUANTIDADE_VACA_TOTAL", "QUANTIDADE_PREVISTA_TOTAL"})
    MainTable->SetFieldType(c, ftFloat);
  // The schedule is a query over joins and functions, so its changes are written by these
  // statements of their own. No update statement is set here, in keeping with the hidden B_Altera:
  // rows are added or deleted, not edited.
  UPD_MainTable->InsertSQL.SetText(kSqlInsereLote);
  UPD_MainTable->DeleteSQL.SetText(kSqlExcluiLote);
  MainTable->AfterInsert = [this](TDataSet& ds) { MainTableAfterInsert(ds); };
  B_Altera->SetVisible(false);
  B_Print->SetVisible(false);
  B_Novo->OnClick = [this](TObject* s) { B_NovoClick(s); };

  Q_Empresa = QueryDaTela(this, "Q_Empresa", kSqlEmpresa);
  DS_Empresa = FonteDe(this, "DS_Empresa", Q_Empresa);
  Q_Total = QueryDaTela(this, "Q_Total", kSqlTotal);
  DS_Total = FonteDe(this, "DS_Total", Q_Total);
  Q_Sequencia = QueryDaTela(this, "Q_Sequencia", kSqlSequencia);
  Q_Parametros = QueryDaTela(this, "Q_Parametros", kSqlParametros);
  Q_CarcacaPesagem = QueryDaTela(this, "Q_CarcacaPesagem", kSqlCarcacaPesagem);
  Q_Usuario = QueryDaTela(this, "Q_Usuario", kSqlUsuario);
  Q_INAC = QueryDaTela(this, "Q_INAC", kSqlINAC);

  Panel1 = Painel(this, "Panel1", this, alTop);
  Rotulo(this, "Label1", Panel1, "Linha Produção");
  DBLookupComboBox1 = make<TDBLookupComboBox>(this, "DBLookupComboBox1", Panel1);
  DBLookupComboBox1->ListSource = DS_Empresa;
  DBLookupComboBox1->KeyField = "ID_LINHA_PRODUCAO";
  DBLookupComboBox1->ListField = "DESCRICAO";
  Rotulo(this, "Label2", Panel1, "Data do Abate");
  RuzaviDateTimeEdit1 = make<TcxDateEdit>(this, "RuzaviDateTimeEdit1", Panel1);
  // A change of the date runs the same search as B_Localiza.
  RuzaviDateTimeEdit1->OnChange = [this](TObject* s) { B_LocalizaClick(s); };
  // Later in the day's order is SpeedButton1, earlier is SpeedButton3; the numbering does not
  // follow the direction.
  SpeedButton1 =
      Botao(this, "SpeedButton1", Panel1, "", "Retarda a Sequência de Abate do Lote Selecionado");
  SpeedButton1->OnClick = [this](TObject* s) { SpeedButton1Click(s); };
  SpeedButton3 =
      Botao(this, "SpeedButton3", Panel1, "", "Adianta Ordem de Abate do Lote Selecinado");
  SpeedButton3->OnClick = [this](TObject* s) { SpeedButton3Click(s); };

  DBGrid1 = make<TDBGrid>(this, "DBGrid1", this);
  DBGrid1->Align = alClient;
  DBGrid1->SetDataSource(DS_MainTable);
  DBGrid1->ReadOnly = true;
  for (auto [campo, titulo] : std::initializer_list<std::pair<const char*, const char*>>{
           {"SEQUENCIA", "Sequência"},
           {"NUMERO_LOTE", "Lote"},
           {"CURRAL", "Curral"},
           {"ID_ORDEM_COMPRA_GADO", "O. Compra"},
           {"PECUARISTA", "Pecuarista"},
           {"OBSERVACAO_RECEBIMENTO", "Observação"},
           {"ESPECIE", "Espécie"},
           {"QUANTIDADE_PREVISTA", "Qtd. Prevista"},
           {"QUANTIDADE", "Quantidade"}})
    DBGrid1->AddColumn(campo)->Title.Caption = titulo;
  DBGrid1->OnTitleClick = [this](TColumn* c) { CliqueTitulo(c); };
  Grid = DBGrid1;

  Panel2 = Painel(this, "Panel2", this, alBottom);
  Rotulo(this, "Label3", Panel2, "Bois");
  DBTextTotalBoi = TextoDB(this, "DBTextTotalBoi", Panel2, DS_Total, "TOTAL_BOI");
  Rotulo(this, "Label4", Panel2, "Vacas");
  DBTextTotalVaca = TextoDB(this, "DBTextTotalVaca", Panel2, DS_Total, "TOTAL_VACA");
  Rotulo(this, "Label5", Panel2, "Total de Gado");
  DBTextTotalGeral = TextoDB(this, "DBTextTotalGeral", Panel2, DS_Total, "TOTAL_GERAL");
  Rotulo(this, "Label6", Panel2, "Total Previsto");
  // Comes from the schedule, not from Q_Total: each row carries the day's total, so it reads the
  // same on whichever row the cursor stands. A batch counts its penned heads or, with none penned,
  // the heads ordered: one with 40 penned and one with 0 penned but 25 ordered give 65.
  DBTextTotalPrevisto =
      TextoDB(this, "DBTextTotalPrevisto", Panel2, DS_MainTable, "QUANTIDADE_PREVISTA_TOTAL");
}

// The parameters are read for the company of the first line listed. With no line the company is
// null, the query finds no row, and AtivaBotoes treats that as no closing rule.
void TF_OrdemCompraAlteraEscalaAbate::FormCreate(TObject* Sender) {
  TF_EntryGrid5::FormCreate(Sender);
  Q_Empresa->Open();
  Q_Parametros->Close();
  Q_Parametros->ParamByName("CODIGO_EMPRESA")
      .SetValue(Q_Empresa->IsEmpty() ? Variant()
                                     : Q_Empresa->FieldByName("CODIGO_EMPRESA")->Value());
  Q_Parametros->Open();
}

// Follows the current row of Q_Empresa, so whatever moves that cursor changes the company of every
// later search. With no row it returns null, which matches nothing in the queries and leaves the
// schedule empty.
Variant TF_OrdemCompraAlteraEscalaAbate::EmpresaSelecionada() const {
  return Q_Empresa->Active() && !Q_Empresa->IsEmpty()
             ? Q_Empresa->FieldByName("CODIGO_EMPRESA")->Value()
             : Variant();
}

// Null here is not the 0 that stands for every line: a null line matches no order.
Variant TF_OrdemCompraAlteraEscalaAbate::LinhaSelecionada() const {
  return Q_Empresa->Active() && !Q_Empresa->IsEmpty()
             ? Q_Empresa->FieldByName("ID_LINHA_PRODUCAO")->Value()
             : Variant();
}

// The queries compare the batch date for equality, so the time is dropped: 10/05 14:30 becomes
// 10/05. Text that is not a date gives day zero instead of an error.
TDateTime TF_OrdemCompraAlteraEscalaAbate::DataAbate() const {
  TDateTime data;
  if (!TryStrToDate(RuzaviDateTimeEdit1->Text(), data)) return TDateTime(0);
  return DateOf(data);
}

// The line and the day must be in place before the search, which reads both. The lines are
// reopened so that the list is current each time the form is shown.
void TF_OrdemCompraAlteraEscalaAbate::FormShow(TObject* Sender) {
  TF_EntryGrid5::FormShow(Sender);
  Q_Empresa->Close();
  Q_Empresa->Open();
  const Variant linha = F_OrdemCompra->MainTable->FieldByName("ID_LINHA_PRODUCAO")->Value();
  DBLookupComboBox1->SetKeyValue(linha);
  // SetKeyValue sets what the combo shows, and Locate moves the row that EmpresaSelecionada and
  // LinhaSelecionada read; both are needed to keep screen and search on the same line.
  Q_Empresa->Locate("ID_LINHA_PRODUCAO", linha);
  PosicionaDataAbate();
  // Line and day are fixed by the order, so the user cannot browse to another schedule from here.
  DBLookupComboBox1->SetEnabled(false);
  RuzaviDateTimeEdit1->SetEnabled(false);
  B_LocalizaClick(B_Localiza);
}

// Prefers the date of the order's current batch, then the slaughter date on the order. With
// neither, the edit is left empty and DataAbate gives day zero.
void TF_OrdemCompraAlteraEscalaAbate::PosicionaDataAbate() {
  TQuery* lotes = F_OrdemCompraDetalhe->Q_LoteAbate;
  Variant data =
      lotes->Active() && !lotes->IsEmpty() ? lotes->FieldByName("DATA")->Value() : Variant();
  if (data.IsNull()) data = F_OrdemCompra->MainTable->FieldByName("Data Abate")->Value();
  // DataAbate parses this text back, so both must use the same date format.
  RuzaviDateTimeEdit1->SetText(data.IsNull() ? std::string()
                                             : DateToStr(DateOf(data.AsDateTime())));
}

// Loads schedule and totals with the same day, company and line, so that the footer agrees with
// the grid. Each query is closed first, for the new parameters to take effect on opening.
void TF_OrdemCompraAlteraEscalaAbate::B_LocalizaClick(TObject* Sender) {
  TF_EntryGrid5::B_LocalizaClick(Sender);
  const Variant data(DataAbate());
  MainTable->Close();
  MainTable->ParamByName("DATA_ABATE").SetValue(data);
  MainTable->ParamByName("CODIGO_EMPRESA").SetValue(EmpresaSelecionada());
  MainTable->ParamByName("ID_LINHA_PRODUCAO").SetValue(LinhaSelecionada());
  MainTable->Open();
  Q_Total->Close();
  Q_Total->ParamByName("DATA_ABATE").SetValue(data);
  Q_Total->ParamByName("CODIGO_EMPRESA").SetValue(EmpresaSelecionada());
  Q_Total->ParamByName("ID_LINHA_PRODUCAO").SetValue(LinhaSelecionada());
  Q_Total->Open();
  // Must come after MainTable is opened: that opening runs AtivaBotoes through MainTableAfterOpen,
  // and the export lock has to have the last word on the buttons.
  if (ExisteUsuarioINAC()) TravaExportacao();
}

bool TF_OrdemCompraAlteraEscalaAbate::ExisteUsuarioINAC() {
  Q_Usuario->Close();
  Q_Usuario->Open();
  return !Q_Usuario->IsEmpty();
}

// A day the outside system has taken is locked. The outside table may not be
// readable: the buttons then stay as they were.
void TF_OrdemCompraAlteraEscalaAbate::TravaExportacao() {
  try {
    Q_INAC->Close();
    Q_INAC->ParamByName("DATA_ABATE").SetValue(Variant(DataAbate()));
    Q_INAC->ParamByName("CODIGO_EMPRESA").SetValue(EmpresaSelecionada());
    Q_INAC->Open();
    const bool exportado = !Q_INAC->IsEmpty();
    // Unlocked, the clerk's own rights still decide what may be added or
    // deleted.
    B_Novo->SetEnabled(!exportado && !NO_Insert);
    B_Exclui->SetEnabled(!exportado && !NO_Delete);
    // The menu items copy the state of the buttons, so a locked day cannot be changed through the
    // menu either.
    Novo1->Enabled = B_Novo->Enabled();
    Exclui1->Enabled = B_Exclui->Enabled();
    Altera1->Enabled = !exportado && !NO_Update;
    // Leaves before the weighing test below, which could otherwise enable the moves again on an
    // exported day.
    if (exportado) {
      SpeedButton1->SetEnabled(false);
      SpeedButton3->SetEnabled(false);
      return;
    }
    // A database error from here on leaves the add and delete buttons as just set and the move
    // buttons as AtivaBotoes left them.
    Q_CarcacaPesagem->Close();
    Q_CarcacaPesagem->ParamByName("codigo_empresa").SetValue(EmpresaSelecionada());
    Q_CarcacaPesagem->ParamByName("data_abate").SetValue(Variant(DataAbate()));
    Q_CarcacaPesagem->Open();
    // Moves stop only when both hold: the closing parameter is 1 and something was weighed. With
    // parameter 1 and 12 carcasses they are off; with parameter 1 and none, or parameter 0 and 12,
    // they stay on.
    const bool move =
        ValorOuZero(Q_Parametros->FieldByName("FECHAMENTO_ESCALA_ABATE")->Value()) != 1 ||
        ValorOuZero(Q_CarcacaPesagem->FieldByName("abatidos")->Value()) == 0;
    SpeedButton1->SetEnabled(move);
    SpeedButton3->SetEnabled(move);
  } catch (const EDatabaseError&) {
  }
}

// Runs at each opening, so the format and the buttons are set again after every reload. The final
// 0 of the format makes an empty batch show 0 instead of a blank.
void TF_OrdemCompraAlteraEscalaAbate::MainTableAfterOpen(TDataSet& DataSet) {
  TF_EntryGrid5::MainTableAfterOpen(DataSet);
  DataSet.FieldByName("QUANTIDADE")->DisplayFormat = "##,###,##0";
  AtivaBotoes();
}

// Decides the move buttons from the loaded rows and the closing rule alone; the export lock is
// applied separately by TravaExportacao. An empty or closed schedule has nothing to move.
void TF_OrdemCompraAlteraEscalaAbate::AtivaBotoes() {
  if (!MainTable->Active() || MainTable->IsEmpty()) {
    SpeedButton1->SetEnabled(false);
    SpeedButton3->SetEnabled(false);
    return;
  }
  Q_CarcacaPesagem->Close();
  Q_CarcacaPesagem->ParamByName("codigo_empresa").SetValue(EmpresaSelecionada());
  Q_CarcacaPesagem->ParamByName("data_abate").SetValue(Variant(DataAbate()));
  Q_CarcacaPesagem->Open();
  // Moving is allowed by default; only a parameter row with the value 1 makes the weighed
  // carcasses count.
  bool move = true;
  if (!Q_Parametros->IsEmpty() &&
      ValorOuZero(Q_Parametros->FieldByName("FECHAMENTO_ESCALA_ABATE")->Value()) == 1)
    move = ValorOuZero(Q_CarcacaPesagem->FieldByName("abatidos")->Value()) == 0;
  SpeedButton1->SetEnabled(move);
  SpeedButton3->SetEnabled(move);
}

// Runs one of the two move procedures for the batch under the cursor. The line comes from the
// order form's own Q_Empresa, so that query has to be open on the order's line.
void TF_OrdemCompraAlteraEscalaAbate::Move(const char* Sql) {
  // Needed although AtivaBotoes disables the buttons on an empty schedule, since TravaExportacao
  // sets them without looking at the rows.
  if (MainTable->IsEmpty()) return;
  ExecutaSQL(Sql, {{"ID_LOTE_ABATE", MainTable->FieldByName("ID_LOTE_ABATE")->Value()},
                   {"DATA", Variant(DataAbate())},
                   {"CODIGO_EMPRESA", EmpresaSelecionada()},
                   {"ID_LINHA_PRODUCAO",
                    F_OrdemCompra->Q_Empresa->FieldByName("ID_LINHA_PRODUCAO")->Value()}});
  // The procedure changes the sequence in the database only, so the rows must be read again to
  // show the new order.
  Reposiciona_Registro();
}

void TF_OrdemCompraAlteraEscalaAbate::SpeedButton3Click(TObject*) { Move(kSqlAdianta); }
void TF_OrdemCompraAlteraEscalaAbate::SpeedButton1Click(TObject*) { Move(kSqlRetarda); }

// The key is read before closing, since the row is gone afterwards. Returning to the same batch
// lets repeated clicks carry it several places. The totals query is left alone, as a move changes
// no heads.
void TF_OrdemCompraAlteraEscalaAbate::Reposiciona_Registro() {
  const Variant lote = MainTable->FieldByName("ID_LOTE_ABATE")->Value();
  MainTable->Close();
  MainTable->Open();
  MainTable->Locate("ID_LOTE_ABATE", lote);
}

// Highest sequence of the day on the line, or 0 when there is no batch yet, because the null
// maximum is turned into zero. With 7 as the highest, MainTableAfterInsert gives the new batch 8;
// on an empty day it gives 1.
int TF_OrdemCompraAlteraEscalaAbate::UltimaSequenciaAbate() {
  try {
    Q_Sequencia->Close();
    Q_Sequencia->ParamByName("data").SetValue(Variant(DataAbate()));
    Q_Sequencia->ParamByName("codigo_empresa").SetValue(EmpresaSelecionada());
    Q_Sequencia->ParamByName("id_linha_producao").SetValue(LinhaSelecionada());
    Q_Sequencia->Open();
    return static_cast<int>(ValorOuZero(Q_Sequencia->FieldByName("sequencia")->Value()));
  } catch (const EDatabaseError&) {
    // The new batch then opens the day.
    return 0;
  }
}

void TF_OrdemCompraAlteraEscalaAbate::B_NovoClick(TObject*) {
  // The order detail decides first whether a batch may be entered for this order; on false nothing
  // has been inserted yet, so there is nothing to undo.
  if (!F_OrdemCompraDetalhe->LancarLoteAbatePreco(
          F_OrdemCompra->MainTable->FieldByName("Número Ordem Compra")->Value()))
    return;
  // Append fires MainTableAfterInsert, which fills the row; Grava then posts it, and
  // MainTableAfterPost sends it to the database. No input from the user is awaited in between.
  MainTable->Append();
  Grava();
  AtivaBotoes();
  // Replaces the row just posted with the one from the database, complete with the names and heads
  // that the query computes.
  B_LocalizaClick(B_Localiza);
}

// Fills a new row completely from the open order and the shown day, so that it can be posted at
// once.
void TF_OrdemCompraAlteraEscalaAbate::MainTableAfterInsert(TDataSet& DataSet) {
  TQuery* ordem = F_OrdemCompra->MainTable;
  // The key is drawn from the sequence before the post, as the insert statement needs it. A batch
  // that is then not saved leaves a gap in the numbers.
  DataSet.FieldByName("ID_LOTE_ABATE")
      ->SetValue(Variant(ProximoSequencial("VORTA_PEC.SQ_LOTE_ABATE")));
  DataSet.FieldByName("ID_ORDEM_COMPRA_GADO")
      ->SetValue(ordem->FieldByName("Número Ordem Compra")->Value());
  DataSet.FieldByName("PECUARISTA")->SetValue(ordem->FieldByName("PECUARISTA")->Value());
  DataSet.FieldByName("DATA")->SetValue(Variant(DataAbate()));
  DataSet.FieldByName("SEQUENCIA")->SetAsFloat(UltimaSequenciaAbate() + 1);
  DataSet.FieldByName("RASTREADO")->SetAsFloat(0);
}

// Posts only while a row is being edited or inserted; otherwise the call does nothing.
void TF_OrdemCompraAlteraEscalaAbate::Grava() {
  if (MainTable->Editing()) MainTable->Post();
}

// The post itself only reaches the cache. ApplyUpdates runs the insert statement and CommitUpdates
// then clears the cache, in that order: if applying raises an error, the change is still held as
// pending.
void TF_OrdemCompraAlteraEscalaAbate::MainTableAfterPost(TDataSet& DataSet) {
  TF_EntryGrid5::MainTableAfterPost(DataSet);
  MainTable->ApplyUpdates();
  MainTable->CommitUpdates();
}

// Deletes the batch under the cursor unless pens are allocated to it, then refreshes this schedule
// and the order detail's list.
void TF_OrdemCompraAlteraEscalaAbate::B_ExcluiClick(TObject* Sender) {
  TF_EntryGrid5::B_ExcluiClick(Sender);
  if (!MainTable->Active() || MainTable->IsEmpty()) return;
  // Asked of the database at the moment of deletion, because pens may have been allocated since
  // the schedule was loaded.
  auto currais =
      AbreQuery(kSqlCurrais, {{"id_lote_abate", MainTable->FieldByName("ID_LOTE_ABATE")->Value()}});
  if (!currais->IsEmpty()) {
    Application().MessageBox(
        "O Lote não pode ser excluído.\rVerifique na Escala do Abate a Alocação de Currais",
        "Atenção", MB_ICONWARNING);
    return;
  }
  // Fires MainTableAfterDelete, which writes the deletion to the database; the reload below relies
  // on that having happened.
  MainTable->Delete();
  AtivaBotoes();
  B_LocalizaClick(B_Localiza);
  // The order detail still lists the deleted batch, so its query is reopened before
  // PosicionaDataAbate reads it. If that was the order's last batch, the day falls back to the
  // slaughter date on the order.
  TQuery* lotes = F_OrdemCompraDetalhe->Q_LoteAbate;
  lotes->Close();
  lotes->Open();
  PosicionaDataAbate();
}

// Sends the cached deletion through kSqlExcluiLote and clears the cache only once that has
// succeeded.
void TF_OrdemCompraAlteraEscalaAbate::MainTableAfterDelete(TDataSet& DataSet) {
  TF_EntryGrid5::MainTableAfterDelete(DataSet);
  MainTable->ApplyUpdates();
  MainTable->CommitUpdates();
}

}  // namespace vorta
