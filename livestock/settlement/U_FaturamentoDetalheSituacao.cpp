/*
 * Keeps the list of a purchase order's real settlements, the ACERTO rows with SITUACAO_ACERTO 'R',
 * for the order on the current row of F_FaturamentoEntrada's list. Adding, editing and deleting go
 * through an item dialog that works on the same dataset, Q_OutroAcerto. A post fires
 * Q_OutroAcertoAfterPost, which writes the row, its payment forms and its advances in one
 * transaction. situacao_outroacerto carries "N" or "A" from the button to that handler, so it must
 * be set before the dialog runs. After a dialog or a release the list is read again through
 * AtivaQueryAcerto.
 */
#include "livestock/settlement/U_FaturamentoDetalheSituacao.h"

#include "frame/AtualizacaoQuery.h"
#include "frame/BotoesToolBar.h"
#include "frame/ConstroiTela.h"
#include "frame/FonteDados.h"
#include "frame/Rotinas.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasDataSet.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasSequencia.h"
#include "frame/RotinasSessao.h"
#include "frame/RotinasTransacao.h"
#include "livestock/purchasing/U_OrdemCompra.h"
#include "livestock/settlement/RotinasAcerto.h"
#include "livestock/settlement/U_FaturamentoEntrada.h"
#include "livestock/settlement/U_ItemFaturamentoDetalheSituacao.h"
#include "livestock/settlement/U_RFaturamentoEntradaSituacao.h"
#include "platform/core/DateTime.h"
#include "platform/core/Exceptions.h"
#include "platform/core/ScopeExit.h"
#include "platform/ui/Interaction.h"

namespace vorta {

TF_FaturamentoDetalheSituacao* F_FaturamentoDetalheSituacao = nullptr;

namespace {

// The order's real settlements, one row each, with the producer's notes of
// the order's first lot.
const char* const kSqlOutroAcerto = R"sql(
SELECT /*PRG# 3323*/ A.ID_ACERTO, A.ID_ORDEM_COMPRA_GADO, A.DATA, A.USUARIO, A.ID_PROPRIEDADE_RURAL,
       A.SEQUENCIAL_NOTA_ENTRADA, E.CODIGO_ENTIDADE, E.NOME PROPRIETARIO, PR.INSCRICAO_PRODUTOR,
       PR.DESCRICAO, N.NOTA_ENTRADA, A.VALOR_BRUTO, A.ICMS_ORIGEM, A.ALIQUOTA_FUNRURAL,
       A.VALOR_ADIANTAMENTO, A.VALOR_FUNRURAL, A.VALOR_LIQUIDO, A.VALOR_DESPESAS,
       A.ADIANTAMENTO_COMPRA, A.ENCERRADO, A.CANCELADO, A.SITUACAO_ACERTO,
       SUBSTR(VORTA_PEC.PKG_LOTE_ABATE.NOTAS_FISCAIS(
                (SELECT MIN(L.ID_LOTE_ABATE) FROM VORTA_PEC.LOTE_ABATE L
                  WHERE L.ID_ORDEM_COMPRA_GADO = A.ID_ORDEM_COMPRA_GADO)), 1, 70) "NFP",
       A.VALOR_LIQUIDO "Valor Total", A.DATA_ICMS, A.CIDADE_ICMS, A.ESPECIE_ICMS,
       SUBSTR(A.DOCUMENTO_ICMS, 1, 400) DOCUMENTO_ICMS, A.SERIE_ICMS
  FROM VORTA_PEC.ACERTO A
  JOIN VORTA_PEC.ORDEM_COMPRA_GADO O ON O.ID_ORDEM_COMPRA_GADO = A.ID_ORDEM_COMPRA_GADO
  JOIN VORTA_VEN.ENTIDADE E ON E.ID_ENTIDADE = O.ID_ENTIDADE_PROPRIETARIO
  LEFT JOIN VORTA_PEC.PROPRIEDADE_RURAL PR ON PR.ID_PROPRIEDADE_RURAL = A.ID_PROPRIEDADE_RURAL
  LEFT JOIN VORTA_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = A.SEQUENCIAL_NOTA_ENTRADA
 WHERE A.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO AND A.SITUACAO_ACERTO = 'R'
 ORDER BY A.ID_ACERTO
)sql";

// CANCELADO is the literal 0, so a new settlement starts as not cancelled whatever the dataset
// holds. The joined columns of the select, such as PROPRIETARIO and DESCRICAO, are for display and
// are not written.
const char* const kSqlInsereFaturamentoDetalheSituacao = R"sql(
INSERT /*PRG# 3323*/ INTO VORTA_PEC.ACERTO
  (ID_ACERTO, ID_ORDEM_COMPRA_GADO, DATA, USUARIO, ID_PROPRIEDADE_RURAL, SEQUENCIAL_NOTA_ENTRADA,
   VALOR_BRUTO, ICMS_ORIGEM, ALIQUOTA_FUNRURAL, VALOR_FUNRURAL, VALOR_ADIANTAMENTO, VALOR_LIQUIDO,
   VALOR_DESPESAS, SITUACAO_ACERTO, ENCERRADO, DATA_ICMS, CIDADE_ICMS, ESPECIE_ICMS,
   DOCUMENTO_ICMS, ADIANTAMENTO_COMPRA, SERIE_ICMS, CANCELADO)
VALUES
  (:ID_ACERTO, :ID_ORDEM_COMPRA_GADO, :DATA, :USUARIO, :ID_PROPRIEDADE_RURAL,
   :SEQUENCIAL_NOTA_ENTRADA, :VALOR_BRUTO, :ICMS_ORIGEM, :ALIQUOTA_FUNRURAL, :VALOR_FUNRURAL,
   :VALOR_ADIANTAMENTO, :VALOR_LIQUIDO, :VALOR_DESPESAS, :SITUACAO_ACERTO, :ENCERRADO,
   :DATA_ICMS, :CIDADE_ICMS, :ESPECIE_ICMS, :DOCUMENTO_ICMS, :ADIANTAMENTO_COMPRA, :SERIE_ICMS, 0)
)sql";

// ENCERRADO, CANCELADO, SITUACAO_ACERTO, the order and the entry note are left out, so an edit of
// these values on the screen would not reach the table. Closing is undone by kSqlLibera instead.
// The row is found by the key's old value.
const char* const kSqlAlteraFaturamentoDetalheSituacao = R"sql(
UPDATE /*PRG# 3323*/ VORTA_PEC.ACERTO
   SET DATA = :DATA, USUARIO = :USUARIO, ID_PROPRIEDADE_RURAL = :ID_PROPRIEDADE_RURAL,
       VALOR_BRUTO = :VALOR_BRUTO, ICMS_ORIGEM = :ICMS_ORIGEM,
       ALIQUOTA_FUNRURAL = :ALIQUOTA_FUNRURAL, VALOR_FUNRURAL = :VALOR_FUNRURAL,
       VALOR_ADIANTAMENTO = :VALOR_ADIANTAMENTO, VALOR_LIQUIDO = :VALOR_LIQUIDO,
       VALOR_DESPESAS = :VALOR_DESPESAS, DATA_ICMS = :DATA_ICMS, CIDADE_ICMS = :CIDADE_ICMS,
       ESPECIE_ICMS = :ESPECIE_ICMS, DOCUMENTO_ICMS = :DOCUMENTO_ICMS,
       ADIANTAMENTO_COMPRA = :ADIANTAMENTO_COMPRA, SERIE_ICMS = :SERIE_ICMS
 WHERE ID_ACERTO = :OLD_ID_ACERTO
)sql";

// A real settlement goes with what hangs on it: its lots, payment forms,
// advances and occurrences.
const char* const kSqlExcluiFaturamentoDetalheSituacao = R"sql(
BEGIN
  DELETE /*PRG# 3323*/ FROM VORTA_PEC.ACERTO_FORMA_PAGAMENTO WHERE ID_ACERTO = :OLD_ID_ACERTO;
  DELETE FROM VORTA_PEC.ADIANTAMENTO_NOTA_ENTRADA WHERE ID_ACERTO = :OLD_ID_ACERTO;
  DELETE FROM VORTA_PEC.OCORRENCIA_ACERTO WHERE ID_ACERTO = :OLD_ID_ACERTO;
  DELETE FROM VORTA_PEC.ACERTO_LOTE WHERE ID_ACERTO = :OLD_ID_ACERTO;
  DELETE FROM VORTA_PEC.ACERTO WHERE ID_ACERTO = :OLD_ID_ACERTO;
END;
)sql";

// Asks whether the entity holds a given role. FormShow passes the order's owner and type code 3,
// and an empty result is what stops a new settlement.
const char* const kSqlEntidadeFaturamentoDetalheSituacao = R"sql(
SELECT /*PRG# 3323*/ R.ID_ENTIDADE, T.CODIGO_TIPO_ENTIDADE
  FROM VORTA_VEN.RELACIONAMENTO_ENTIDADE R
  JOIN VORTA_VEN.TIPO_ENTIDADE T ON T.ID_TIPO_ENTIDADE = R.ID_TIPO_ENTIDADE
 WHERE R.ID_ENTIDADE = :ID_ENTIDADE AND T.CODIGO_TIPO_ENTIDADE = :CODIGO_TIPO_ENTIDADE
)sql";

// The due date leaves here as DD/MM/YYYY text because the payment form insert turns it back with
// TO_DATE and the same mask; change both together. A term with DIAS 30 falls 30 days after
// :DATA_FATURAMENTO, one with DIAS 0 on that day itself.
const char* const kSqlFormaPagamentoOC = R"sql(
SELECT /*PRG# 3323*/ FO.ID_FORMA_PAGAMEN_ORDEM_COMPRA, FO.ID_ORDEM_COMPRA_GADO,
       FO.CODIGO_FORMA_PAGAMENTO, FO.PORCENTAGEM, FO.DATA, FO.SEQUENCIAL_ESPECIE_TITULO, F.DIAS,
       TO_CHAR(:DATA_FATURAMENTO + F.DIAS, 'DD/MM/YYYY') "Data_Vencimento"
  FROM VORTA_PEC.FORMA_PAGAMENTO_ORDEM_COMPRA FO
  JOIN VORTA_MAT.FORMA_PAGAMENTO F ON F.CODIGO_FORMA_PAGAMENTO = FO.CODIGO_FORMA_PAGAMENTO
 WHERE FO.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO
 ORDER BY FO.ID_FORMA_PAGAMEN_ORDEM_COMPRA
)sql";

// The title kind comes from the company's parameters. When ESPECIE_NAO_CONTABILIZAR is null or
// matches no kind the result is empty, and the payment forms are then inserted with a null kind.
const char* const kSqlEspecieTituloFaturamentoDetalheSituacao = R"sql(
SELECT /*PRG# 3323*/ ET.* FROM VORTA_FIN.ESPECIE_TITULO ET, VORTA_PEC.PARAMETROS P
 WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND ET.SEQUENCIAL_ESPECIE_TITULO = P.ESPECIE_NAO_CONTABILIZAR
)sql";

const char* const kSqlParametrosFaturamentoDetalheSituacao = R"sql(
SELECT /*PRG# 3323*/ P.* FROM VORTA_PEC.PARAMETROS P WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA
)sql";

const char* const kSqlSituacaoLote = R"sql(
select /*PRG# 3321*/ id_lote_abate, integral from vorta_pec.lote_abate where id_lote_abate = :id_lote_abate
)sql";

// SITUACAO_PAGAMENTO is fixed as 'R', the same mark the real settlement carries in
// SITUACAO_ACERTO. :DATA must be text in the DD/MM/YYYY mask, not a date value.
const char* const kSqlInsereFormaRealFaturamentoDetalheSituacao = R"sql(
INSERT /*PRG# 3323*/ INTO VORTA_PEC.ACERTO_FORMA_PAGAMENTO
  (ID_ACERTO_FORMA_PAGAMENTO, ID_ACERTO, CODIGO_FORMA_PAGAMENTO, SEQUENCIAL_ESPECIE_TITULO, DATA,
   PERCENTAGEM, VALOR, CODIGO_EMPENHO, SITUACAO_PAGAMENTO)
VALUES
  (:ID_ACERTO_FORMA_PAGAMENTO, :ID_ACERTO, :CODIGO_FORMA_PAGAMENTO, :SEQUENCIAL_ESPECIE_TITULO,
   TO_DATE(:DATA, 'DD/MM/YYYY'), :PERCENTAGEM, :VALOR, :CODIGO_EMPENHO, 'R')
)sql";

// The advance hangs on the settlement through ID_ACERTO and its note stays NULL. The caller fills
// just one of ID_ADIANTAMENTO_COMPRA_GADO and SEQUENCIAL_TITULO_PAGAR and leaves the other null.
const char* const kSqlAdiantamentoReal = R"sql(
INSERT /*PRG# 3323*/ INTO VORTA_PEC.ADIANTAMENTO_NOTA_ENTRADA
  (ID_ADIANTAMENTO_NOTA_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPENHO, VALOR,
   ID_ADIANTAMENTO_COMPRA_GADO, SEQUENCIAL_TITULO_PAGAR, ID_ACERTO)
VALUES
  (VORTA_PEC.SQ_ADIANTAMENTO_NOTA_ENTRADA.NEXTVAL, NULL, :CODIGO_EMPENHO, :VALOR,
   :ID_ADIANTAMENTO_COMPRA_GADO, :SEQUENCIAL_TITULO_PAGAR, :ID_ACERTO)
)sql";

// Touches the amount alone: the percentage, the due date and the commitment of the payment form
// stay as they were when the net value changes.
const char* const kSqlValorForma = R"sql(
UPDATE /*PRG# 3323*/ VORTA_PEC.ACERTO_FORMA_PAGAMENTO SET VALOR = :VALOR
 WHERE ID_ACERTO_FORMA_PAGAMENTO = :ID_ACERTO_FORMA_PAGAMENTO
)sql";

const char* const kSqlLibera = R"sql(
update /*PRG# 3323*/ vorta_pec.acerto set encerrado = 0 where id_acerto = :id_acerto
)sql";

}  // namespace

// F_FaturamentoEntrada must already exist with its list open on the wanted order: the header texts
// bind to its data source, and the last step reads the company from its current row. The popup
// menu, its items and B_Grava come from the base constructor and are only rewired here.
TF_FaturamentoDetalheSituacao::TF_FaturamentoDetalheSituacao(TComponent* owner)
    : TCF_FaturamentoDetalhe(owner) {
  Caption = "Detalhes do Faturamento de Entrada";
  F_FaturamentoDetalheSituacao = this;
  TDataSource* oc = F_FaturamentoEntrada->DS_MainTable;

  Q_OutroAcerto = QueryDaTela(this, "Q_OutroAcerto", kSqlOutroAcerto);
  // The two widths repeat the SUBSTR lengths in kSqlOutroAcerto, 70 and 400, and must follow them
  // if the select changes.
  Q_OutroAcerto->SetFieldType("NFP", ftString, 70);
  Q_OutroAcerto->SetFieldType("DOCUMENTO_ICMS", ftString, 400);
  Upd_OutroAcerto = AtualizacaoDaQuery(this, "Upd_OutroAcerto", Q_OutroAcerto,
                                       {.InsertSQL = kSqlInsereFaturamentoDetalheSituacao,
                                        .ModifySQL = kSqlAlteraFaturamentoDetalheSituacao,
                                        .DeleteSQL = kSqlExcluiFaturamentoDetalheSituacao});
  // The formats are set after each open, when the fields are there to receive them. They change
  // only what is shown: a rate of 1.5 appears with four decimals, while the field keeps its value.
  Q_OutroAcerto->AfterOpen = [](TDataSet& ds) {
    for (const char* c :
         {"VALOR_BRUTO", "ICMS_ORIGEM", "VALOR_ADIANTAMENTO", "VALOR_LIQUIDO", "VALOR_DESPESAS"})
      ds.FieldByName(c)->DisplayFormat = "##,###,##0.00";
    ds.FieldByName("ALIQUOTA_FUNRURAL")->DisplayFormat = "##,###,##0.0000";
  };
  // The key is given on insert rather than on save, so rows that depend on the settlement can
  // carry its ID_ACERTO before it is posted. The "R" is essential: without it the saved row would
  // not match the list's WHERE and would vanish at the next reload.
  Q_OutroAcerto->AfterInsert = [](TDataSet& ds) {
    TDataSet* lista = F_FaturamentoEntrada->MainTable;
    ds.FieldByName("ID_ACERTO")->SetValue(Variant(ProximoSequencial("VORTA_PEC.SQ_ACERTO")));
    ds.FieldByName("ID_ORDEM_COMPRA_GADO")
        ->SetValue(lista->FieldByName("Número Ordem Compra")->AsVariant());
    ds.FieldByName("DATA")->SetValue(Variant(DateOf(DataHoraServidor())));
    ds.FieldByName("USUARIO")->SetValue(Variant(UsuarioAtual()));
    ds.FieldByName("SITUACAO_ACERTO")->SetValue(Variant("R"));
    // Owner and property names come from joins in the select, so a new row has none until it is
    // read again. They are copied from the order's row to let the dialog show them at once.
    ds.FieldByName("CODIGO_ENTIDADE")
        ->SetValue(lista->FieldByName("Código Pecuarista")->AsVariant());
    ds.FieldByName("PROPRIETARIO")->SetValue(lista->FieldByName("Pecuarista")->AsVariant());
    ds.FieldByName("ID_PROPRIEDADE_RURAL")
        ->SetValue(lista->FieldByName("ID_PROPRIEDADE_RURAL")->AsVariant());
    ds.FieldByName("DESCRICAO")->SetValue(lista->FieldByName("Propriedade Rural")->AsVariant());
    ds.FieldByName("ENCERRADO")->SetValue(Variant(0));
    ds.FieldByName("ADIANTAMENTO_COMPRA")->SetValue(Variant(0));
  };
  Q_OutroAcerto->AfterPost = [this](TDataSet& ds) { Q_OutroAcertoAfterPost(ds); };
  // Each row has its own ENCERRADO, so the release button is worked out again whenever the current
  // row changes; only a closed settlement can be released.
  Q_OutroAcerto->AfterScroll = [this](TDataSet&) {
    SpeedButton3->SetEnabled(!Q_OutroAcerto->IsEmpty() &&
                             NumeroCampo(Q_OutroAcerto, "ENCERRADO") == 1);
  };
  DS_OutroAcerto = FonteDe(this, "DS_OutroAcerto", Q_OutroAcerto);
  Q_Entidade = QueryDaTela(this, "Q_Entidade", kSqlEntidadeFaturamentoDetalheSituacao);
  Q_FormaPagamentoOC = QueryDaTela(this, "Q_FormaPagamentoOC", kSqlFormaPagamentoOC);
  Q_FormaPagamentoOC->SetFieldType("Data_Vencimento", ftString, 10);
  Q_Especie_Titulo =
      QueryDaTela(this, "Q_Especie_Titulo", kSqlEspecieTituloFaturamentoDetalheSituacao);
  Q_Parametros = QueryDaTela(this, "Q_Parametros", kSqlParametrosFaturamentoDetalheSituacao);
  Q_TempAdiantamentoNotaEntrada =
      QueryDaTela(this, "Q_TempAdiantamentoNotaEntrada", kSqlAdiantamentosEscolhidos);
  // titulo_pagar is read as a number in Q_OutroAcertoAfterPost, where 1 decides which key column
  // the advance goes to.
  Q_TempAdiantamentoNotaEntrada->SetFieldType("titulo_pagar", ftFloat);
  Q_SituacaoLote = QueryDaTela(this, "Q_SituacaoLote", kSqlSituacaoLote);

  Panel25 = Painel(this, "Panel25", this, alTop);
  // A null rotulo marks a value that stands beside the previous one and needs no label of its own,
  // such as the name after a code.
  struct Cabecalho {
    const char* rotulo;
    const char* campo;
  };
  int n = 0;
  for (const Cabecalho& c :
       {Cabecalho{"Número", "Número Ordem Compra"},
        Cabecalho{"Assessor Pecuário", "Código Assessor"}, Cabecalho{nullptr, "Assessor Pecuário"},
        Cabecalho{"Pecuarista", "Código Pecuarista"}, Cabecalho{nullptr, "Pecuarista"},
        Cabecalho{"Propriedade Rural", "ID_PROPRIEDADE_RURAL"},
        Cabecalho{nullptr, "Propriedade Rural"}, Cabecalho{"Cidade", "Cidade"},
        Cabecalho{"UF", "UF"}, Cabecalho{"KM Asfalto", "Distância Asfalto"},
        Cabecalho{"KM Terra", "Distância Terra"}, Cabecalho{"KM Total", "Distância Total"},
        Cabecalho{"Abertura", "Data"}, Cabecalho{"Fechamento", "DATA_FECHAMENTO"},
        Cabecalho{nullptr, "USUARIO_FECHAMENTO"}, Cabecalho{"Situação", "Descrição Situação"},
        Cabecalho{"Aprovação", "Comprador"}, Cabecalho{nullptr, "DATA_APROVACAO"},
        Cabecalho{nullptr, "USUARIO_APROVACAO"}}) {
    // The counter also moves for entries without a label, which keeps the numbers of Label and
    // DBText paired. The third entry makes DBText3 and no Label3, and the fourth makes Label4 and
    // DBText4.
    ++n;
    if (c.rotulo) Rotulo(this, "Label" + std::to_string(n), Panel25, c.rotulo);
    TextoDB(this, "DBText" + std::to_string(n), Panel25, oc, c.campo);
  }
  GroupBox1 = Grupo(this, "GroupBox1", this, "Faturamentos");
  DBGrid1 = make<TDBGrid>(this, "DBGrid1", GroupBox1);
  DBGrid1->SetDataSource(DS_OutroAcerto);
  DBGrid1->ReadOnly = true;
  for (auto [c, t] : {std::pair{"DATA", "Data"}, std::pair{"PROPRIETARIO", "Pecuarista"},
                      std::pair{"INSCRICAO_PRODUTOR", "Inscrição Produtor"},
                      std::pair{"VALOR_LIQUIDO", "Valor Total"}})
    DBGrid1->AddColumn(c)->Title.Caption = t;
  DBGrid1->OnTitleClick = [this](TColumn* c) { CliqueTitulo(c); };
  // The double click goes through the button and its Enabled state, so whatever disables editing
  // there disables it here too.
  DBGrid1->OnDblClick = [this](TObject*) {
    if (SpeedButton5->Enabled()) SpeedButton5->Click();
  };
  DBGrid1->OnGetCellFont = [this](TDBGrid* g, int rec, TColumn*, TGridDrawState st, TFont& f) {
    if ((st & gdSelected) && g->Focused()) {
      f.Color = clWhite;
      return;
    }
    // The value is taken from row rec, the one being painted. FieldByName's own value would be
    // that of the current record and would give every row the same colour.
    if (ValorOuZero(
            Q_OutroAcerto->RowValue(rec, Q_OutroAcerto->FieldByName("ENCERRADO")->Index())) == 1)
      f.Color = clRed;
  };
  SpeedButton4 = Botao(this, "SpeedButton4", GroupBox1, "", "Inclui Acerto");
  SpeedButton5 = Botao(this, "SpeedButton5", GroupBox1, "", "Altera Acerto");
  SpeedButton6 = Botao(this, "SpeedButton6", GroupBox1, "", "Exclui Acerto");
  SpeedButton8 = Botao(this, "SpeedButton8", GroupBox1, "", "Imprimir Documentos");
  SpeedButton3 = Botao(this, "SpeedButton3", GroupBox1, "", "Liberar Acerto");
  // The three buttons share one handler that tells them apart by Sender.
  for (TSpeedButton* b : {SpeedButton4, SpeedButton5, SpeedButton6})
    b->OnClick = [this](TObject* s) { SpeedButton4Click(s); };
  SpeedButton8->OnClick = [this](TObject* s) { SpeedButton8Click(s); };
  SpeedButton3->OnClick = [this](TObject* s) { SpeedButton3Click(s); };
  DBGrid1->PopupMenu = PopupMenu2;
  // The menu items click the buttons instead of calling the handler themselves. SpeedButton4Click
  // takes any Sender other than SpeedButton4 or SpeedButton5 as a deletion, so a menu item passed
  // as Sender would delete the settlement.
  Adiciona1->OnClick = [this](TObject*) {
    if (SpeedButton4->Enabled()) SpeedButton4->Click();
  };
  Modifica1->ShortCut = TextToShortCut("Enter");
  Modifica1->OnClick = [this](TObject*) {
    if (SpeedButton5->Enabled()) SpeedButton5->Click();
  };
  Exclui1->OnClick = [this](TObject*) {
    if (SpeedButton6->Enabled()) SpeedButton6->Click();
  };
  Imprime1 = ItemMenu(this, PopupMenu2, "Imprime1", "&Imprime", "Ctrl+I", [this](TObject*) {
    if (SpeedButton8->Enabled()) SpeedButton8->Click();
  });
  TPanel* legenda = Painel(this, "Panel2", this, alBottom);
  Rotulo(this, "Label30", legenda, "Legenda");
  Rotulo(this, "Label31", legenda, "Não Encerrados")->Font.Color = clBlack;
  Rotulo(this, "Label32", legenda, "Encerrados")->Font.Color = clBlue;
  Rotulo(this, "Label33", legenda, "Cancelados")->Font.Color = clRed;
  Rotulo(this, "Label34", legenda, "Devolvidos")->Font.Color = clGreen;
  // The base's save button serves here to open the purchase order itself; see B_GravaClick.
  B_Grava->Caption = "&Detalhes";
  // The base's new record has nothing to save on this screen.
  B_Novo->SetVisible(false);
  Novo1->Visible = false;

  // Opened once, for the company of the row the list is on at creation. AbreFormaPagamentoOC
  // relies on it being open.
  Q_Parametros->ParamByName("CODIGO_EMPRESA").SetValue(Empresa());
  Q_Parametros->Open();
}

TF_FaturamentoDetalheSituacao::~TF_FaturamentoDetalheSituacao() {
  // The global is cleared only while it still points to this form, so destroying an older instance
  // does not drop a newer one.
  if (F_FaturamentoDetalheSituacao == this) F_FaturamentoDetalheSituacao = nullptr;
}

// Read from the list's current row at each call and not kept, so the list must stay on the same
// order while this form works.
Variant TF_FaturamentoDetalheSituacao::OrdemCompra() const {
  return F_FaturamentoEntrada->MainTable->FieldByName("Número Ordem Compra")->AsVariant();
}

Variant TF_FaturamentoDetalheSituacao::Empresa() const {
  return F_FaturamentoEntrada->MainTable->FieldByName("Empresa")->AsVariant();
}

// Chooses the day from which the due dates are counted: the slaughter date when
// FORMA_CALCULO_VENCIMENTO is "A", otherwise the server's date without its time. A null slaughter
// date gives null due dates, since Oracle adds days to null as null.
void TF_FaturamentoDetalheSituacao::AbreFormaPagamentoOC() {
  const bool abate = Q_Parametros->FieldByName("FORMA_CALCULO_VENCIMENTO")->AsString() == "A";
  Q_FormaPagamentoOC->Close();
  Q_FormaPagamentoOC->ParamByName("DATA_FATURAMENTO")
      .SetValue(abate ? F_FaturamentoEntrada->MainTable->FieldByName("Data Abate")->AsVariant()
                      : Variant(DateOf(DataHoraServidor())));
  Q_FormaPagamentoOC->ParamByName("ID_ORDEM_COMPRA_GADO").SetValue(OrdemCompra());
  Q_FormaPagamentoOC->Open();
}

// Reads the list again and returns to the settlement it was on. If that row is gone, deleted or
// never saved, Locate finds nothing and the list stays where the open left it.
void TF_FaturamentoDetalheSituacao::AtivaQueryAcerto() {
  const Variant atual = Q_OutroAcerto->Active() && !Q_OutroAcerto->IsEmpty()
                            ? Q_OutroAcerto->FieldByName("ID_ACERTO")->AsVariant()
                            : Variant();
  // Cancel drops the row still being edited and CancelUpdates the posted changes not yet sent.
  // Unsaved work is therefore lost on a reload.
  if (Q_OutroAcerto->Editing()) Q_OutroAcerto->Cancel();
  if (Q_OutroAcerto->UpdatesPending()) Q_OutroAcerto->CancelUpdates();
  Q_OutroAcerto->Close();
  Q_OutroAcerto->ParamByName("ID_ORDEM_COMPRA_GADO").SetValue(OrdemCompra());
  Q_OutroAcerto->Open();
  if (!atual.IsNull()) Q_OutroAcerto->Locate("ID_ACERTO", atual);
  HabilitaBotoes();
}

// The add button is left alone because it needs no existing row; the others act on the current
// one.
void TF_FaturamentoDetalheSituacao::HabilitaBotoes() {
  const bool linhas = Q_OutroAcerto->Active() && !Q_OutroAcerto->IsEmpty();
  for (TSpeedButton* b : {SpeedButton5, SpeedButton6, SpeedButton8}) b->SetEnabled(linhas);
  SpeedButton3->SetEnabled(linhas && NumeroCampo(Q_OutroAcerto, "ENCERRADO") == 1);
}

void TF_FaturamentoDetalheSituacao::FormShow(TObject* Sender) {
  TCF_FaturamentoDetalhe::FormShow(Sender);
  AtivaQueryAcerto();
  desconto_pf = 0;
  Q_Entidade->Close();
  Q_Entidade->ParamByName("ID_ENTIDADE")
      .SetValue(
          F_FaturamentoEntrada->MainTable->FieldByName("ID_ENTIDADE_PROPRIETARIO")->AsVariant());
  Q_Entidade->ParamByName("CODIGO_TIPO_ENTIDADE").SetValue(Variant(3));
  Q_Entidade->Open();
  // Outside mode "F" the form is for viewing: everything is disabled, then the exit and
  // SpeedButton5 are given back so that a settlement can still be opened. This comes after
  // AtivaQueryAcerto, whose HabilitaBotoes would switch buttons on again.
  if (F_FaturamentoEntrada->form != "F") {
    HabilitaControles(this, false);
    B_Sair->SetEnabled(true);
    SpeedButton5->SetEnabled(true);
    for (TMenuItem* m : {Novo1, Adiciona1, Modifica1, Exclui1}) m->Enabled = false;
  } else {
    HabilitaBotoes();
  }
  // Must be open before a new settlement is posted, because the payment forms created then take
  // their title kind from it.
  Q_Especie_Titulo->Close();
  Q_Especie_Titulo->ParamByName("CODIGO_EMPRESA").SetValue(Empresa());
  Q_Especie_Titulo->Open();
}

void TF_FaturamentoDetalheSituacao::FormClose(TObject* Sender, TCloseAction& Action) {
  // Advances chosen but not yet moved to a settlement are dropped with the form, so they cannot
  // turn up in the next one.
  LimpaAdiantamentosEscolhidos();
  TCF_FaturamentoDetalhe::FormClose(Sender, Action);
}

void TF_FaturamentoDetalheSituacao::SpeedButton4Click(TObject* Sender) {
  // Only adding requires the supplier role; existing settlements can be edited or deleted without
  // it.
  if (Sender == SpeedButton4 && Q_Entidade->IsEmpty()) {
    MessageDlg("É necessário cadastrar o Pecuarista como Fornecedor! ", mtInformation, {mbOK});
    return;
  }
  F_ItemFaturamentoDetalheSituacao =
      make<TF_ItemFaturamentoDetalheSituacao>(this, "F_ItemFaturamentoDetalheSituacao");
  // Runs on every way out, including the early return for an empty list and an exception. The
  // pointer is nulled after the free because Q_OutroAcertoAfterPost tests it to know whether a
  // dialog is open.
  ScopeExit depois([this] {
    F_ItemFaturamentoDetalheSituacao->Free();
    F_ItemFaturamentoDetalheSituacao = nullptr;
    AtivaQueryAcerto();
  });
  if (Sender == SpeedButton4) {
    situacao_outroacerto = "N";
    F_ItemFaturamentoDetalheSituacao->NovoRegistro(Q_OutroAcerto);
  } else if (Sender == SpeedButton5) {
    if (Q_OutroAcerto->IsEmpty()) return;
    situacao_outroacerto = "A";
    F_ItemFaturamentoDetalheSituacao->AlteraRegistro(Q_OutroAcerto);
  } else if (!Q_OutroAcerto->IsEmpty()) {
    F_ItemFaturamentoDetalheSituacao->ExcluiRegistro(Q_OutroAcerto, true);
  }
}

// The first post of a new settlement ("N") creates its payment forms; a later one ("A") attaches
// the chosen advances and recomputes the forms. All of it shares one transaction, so a failure
// leaves no settlement with half of its rows.
void TF_FaturamentoDetalheSituacao::Q_OutroAcertoAfterPost(TDataSet&) {
  TF_ItemFaturamentoDetalheSituacao* item = F_ItemFaturamentoDetalheSituacao;
  const Variant acerto = Q_OutroAcerto->FieldByName("ID_ACERTO")->AsVariant();
  const double liquido = NumeroCampo(Q_OutroAcerto, "VALOR_LIQUIDO");
  NaTransacao(*Q_OutroAcerto->Database(), [&] {
    // The settlement goes to the database first, since the rows written below refer to its
    // ID_ACERTO.
    if (Q_OutroAcerto->UpdatesPending()) Q_OutroAcerto->ApplyUpdates();
    Q_OutroAcerto->CommitUpdates();
    if (situacao_outroacerto == "N") {
      // The order's terms are copied only when the dialog holds no payment forms, so forms already
      // entered are not doubled.
      const bool semFormas =
          !item || !item->Q_FormaPagamento->Active() || item->Q_FormaPagamento->IsEmpty();
      if (semFormas) {
        AbreFormaPagamentoOC();
        for (Q_FormaPagamentoOC->First(); !Q_FormaPagamentoOC->Eof(); Q_FormaPagamentoOC->Next()) {
          // Each form takes its share of the net value: with a net of 10,000.00, terms of 40 and
          // 60 percent give 4,000.00 and 6,000.00. The result is not rounded here. The commitment
          // is EMPENHO_A_PRAZO when DIAS is not zero and EMPENHO_A_VISTA when it is.
          const double porcentagem = NumeroCampo(Q_FormaPagamentoOC, "PORCENTAGEM");
          ExecutaSQL(
              kSqlInsereFormaRealFaturamentoDetalheSituacao,
              {{"ID_ACERTO_FORMA_PAGAMENTO",
                Variant(ProximoSequencial("VORTA_PEC.SQ_ACERTO_FORMA_PAGAMENTO"))},
               {"ID_ACERTO", acerto},
               {"CODIGO_FORMA_PAGAMENTO",
                Q_FormaPagamentoOC->FieldByName("CODIGO_FORMA_PAGAMENTO")->AsVariant()},
               {"SEQUENCIAL_ESPECIE_TITULO",
                Q_Especie_Titulo->IsEmpty()
                    ? Variant()
                    : Q_Especie_Titulo->FieldByName("SEQUENCIAL_ESPECIE_TITULO")->AsVariant()},
               {"DATA", Q_FormaPagamentoOC->FieldByName("Data_Vencimento")->AsVariant()},
               {"PERCENTAGEM", Variant(porcentagem)},
               {"VALOR", Variant(porcentagem * liquido / 100)},
               {"CODIGO_EMPENHO", ValorConfiguracao(NumeroCampo(Q_FormaPagamentoOC, "DIAS") != 0
                                                        ? "EMPENHO_A_PRAZO"
                                                        : "EMPENHO_A_VISTA")}});
        }
      }
      // The row now exists, so another post from the same dialog must take the other branch and
      // not create the forms again.
      situacao_outroacerto = "A";
    } else {
      Q_TempAdiantamentoNotaEntrada->Close();
      Q_TempAdiantamentoNotaEntrada->ParamByName("id_ordem_compra_gado").SetValue(OrdemCompra());
      Q_TempAdiantamentoNotaEntrada->Open();
      TQuery* t = Q_TempAdiantamentoNotaEntrada;
      for (t->First(); !t->Eof(); t->Next()) {
        // The id_adiantamento_compra_gado column holds either kind of key. With titulo_pagar 1,
        // key 812 is written to SEQUENCIAL_TITULO_PAGAR and the advance id is null; with any other
        // value it is the reverse.
        const bool titulo = NumeroCampo(t, "titulo_pagar") == 1;
        const Variant chave = t->FieldByName("id_adiantamento_compra_gado")->AsVariant();
        ExecutaSQL(kSqlAdiantamentoReal,
                   {{"CODIGO_EMPENHO", t->FieldByName("codigo_empenho")->AsVariant()},
                    {"VALOR", t->FieldByName("valor")->AsVariant()},
                    {"ID_ADIANTAMENTO_COMPRA_GADO", titulo ? Variant() : chave},
                    {"SEQUENCIAL_TITULO_PAGAR", titulo ? chave : Variant()},
                    {"ID_ACERTO", acerto}});
      }
      // Emptied in the same transaction as the copy, so a second post does not insert the same
      // advances again.
      LimpaAdiantamentosEscolhidos();
      if (item) {
        // Reopened so that the loop covers the forms as they are stored now. If the net falls from
        // 10,000.00 to 9,000.00, a 40 percent form goes from 4,000.00 to 3,600.00.
        item->AbreFormaPagamento();
        TQuery* f = item->Q_FormaPagamento;
        for (f->First(); !f->Eof(); f->Next())
          ExecutaSQL(kSqlValorForma,
                     {{"VALOR", Variant(NumeroCampo(f, "PERCENTAGEM") * liquido / 100)},
                      {"ID_ACERTO_FORMA_PAGAMENTO",
                       f->FieldByName("ID_ACERTO_FORMA_PAGAMENTO")->AsVariant()}});
      }
    }
  });
  // The amounts were changed by direct SQL, which the open query does not see, so it is read again
  // for the dialog.
  if (item) item->AbreFormaPagamento();
}

void TF_FaturamentoDetalheSituacao::SpeedButton3Click(TObject*) {
  if (Q_OutroAcerto->IsEmpty()) return;
  // Reopening a closed settlement asks the same supervisor as releasing a
  // fiscal one; the audit tells of the release with the release.
  const std::string supervisor = SupervisorAcerto(this, "LIBERAR_ACERTO");
  if (supervisor.empty()) return;
  if (MessageDlg("Deseja liberar o Acerto selecionado? ", mtConfirmation, {mbYes, mbNo}) != mrYes)
    return;
  // The release and its audit record stand or fall together. The update bypasses Q_OutroAcerto,
  // hence the reload at the end.
  NaTransacao(*Q_OutroAcerto->Database(), [&] {
    ExecutaSQL(kSqlLibera, {{"id_acerto", Q_OutroAcerto->FieldByName("ID_ACERTO")->AsVariant()}});
    GravaLiberacaoSupervisor("Liberar Acerto Real", supervisor);
  });
  MessageDlg("Acerto Liberado! ", mtInformation, {mbOK});
  AtivaQueryAcerto();
}

void TF_FaturamentoDetalheSituacao::SpeedButton8Click(TObject*) {
  F_RFaturamentoEntradaSituacao =
      make<TF_RFaturamentoEntradaSituacao>(this, "F_RFaturamentoEntradaSituacao");
  // The reload waits until the print dialog is closed and freed, and happens even if it ends with
  // an exception.
  ScopeExit libera([this] {
    F_RFaturamentoEntradaSituacao->Free();
    F_RFaturamentoEntradaSituacao = nullptr;
    AtivaQueryAcerto();
  });
  F_RFaturamentoEntradaSituacao->ShowModal();
}

// Opens the current order for editing without going through the purchase order list: the list form
// is created, its query narrowed to this one order, and its edit button clicked.
void TF_FaturamentoDetalheSituacao::B_GravaClick(TObject*) {
  TDataSet* lista = F_FaturamentoEntrada->MainTable;
  auto* ordens = make<TF_OrdemCompra>(this, "F_OrdemCompra");
  // The form is freed as soon as this method returns, so the work started by the click has to be
  // finished by then.
  ScopeExit libera([ordens] { ordens->Free(); });
  TQuery* q = ordens->MainTable;
  q->Close();
  auto p = [q](const char* nome) -> TParam& { return q->ParamByName(nome); };
  p("EMPRESA").SetValue(lista->FieldByName("Empresa")->AsVariant());
  p("ID_LINHA_PRODUCAO").SetValue(lista->FieldByName("ID_LINHA_PRODUCAO")->AsVariant());
  // The query is opened directly, so its parameters have to be filled here; the order number below
  // is what picks the row.
  for (const char* c : {"ASSESSOR", "PROPRIETARIO", "ID_ESPECIE_GADO", "ORDEM_COMPRA", "ABATE",
                        "FECHAMENTO", "EMISSAO"})
    p(c).SetValue(Variant(0));
  p("ID_ORDEM_COMPRA_GADO").SetValue(lista->FieldByName("Número Ordem Compra")->AsVariant());
  p("DATA_INICIO").SetValue(Variant(DateOf(Now())));
  p("DATA_FIM").SetValue(Variant(DateOf(Now())));
  p("SITUACAO1").SetValue(Variant("RE"));
  for (const char* c : {"SITUACAO2", "SITUACAO3", "SITUACAO4", "SITUACAO5", "SITUACAO6"})
    p(c).SetValue(Variant());
  q->Open();
  // Set before the click so that the edit handler already finds the mode. If the query brings no
  // order, nothing opens and no message is shown.
  ordens->form = "F";
  if (!q->IsEmpty()) ordens->B_Altera->Click();
}

}  // namespace vorta
