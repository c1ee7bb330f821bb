// The statement screen's controls and datasets, its opening, the typed
// advance and the preview or print of the configured layout.
#include "frame/ConstroiTela.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasSessao.h"
#include "frame/RotinasTextoNumero.h"
#include "frame/U_Preview.h"
#include "livestock/purchasing/U_OrdemCompra.h"
#include "livestock/purchasing/U_OrdemCompraDetalhe.h"
#include "livestock/purchasing/U_OrdemCompraDetalheRelAdiantamento.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/report/Banded.h"
#include "platform/report/DataSetPipeline.h"
#include "platform/report/RDprint.h"

namespace vorta {

// Nothing here assigns it; the opener does, and the destructor resets it.
TF_OrdemCompraDetalheRelAdiantamento* F_OrdemCompraDetalheRelAdiantamento = nullptr;

namespace {

// The livestock parameters of the order's company.
const char* const kSqlParametros = R"sql(
SELECT /*PRG# 3362*/ P.LAYOUT_ACERTO, P.DESCRICAO_FUNRURAL, P.DESCRICAO_CAMPO_FUNDEPEC,
       P.DESCRICAO_CAMPO_FUNDEINFRA, NVL(P.IMPRIME_INSS, 0) IMPRIME_INSS,
       NVL(P.IMPR_FRETE_COMISS_DESPESA_GTA, 0) IMPR_FRETE_COMISS_DESPESA_GTA,
       NVL(P.DIGITA_FUNRURAL_ORDEM_COMPRA, 0) DIGITA_FUNRURAL_ORDEM_COMPRA, P.CODIGO_EMPRESA
  FROM VORTA_PEC.PARAMETROS P, VORTA_PEC.ORDEM_COMPRA_GADO O
 WHERE P.CODIGO_EMPRESA = O.CODIGO_EMPRESA
   AND O.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO
)sql";

// The company bound here is the order's, taken from the row kSqlParametros returns, so that query
// has to be open first. The two flags read as 0 when null.
const char* const kSqlParametroCompra = R"sql(
SELECT /*PRG# 3362*/ NVL(CONTA_BANCARIA_FAVORECIDO, 0) CONTA_BANCARIA_FAVORECIDO,
       VORTA_PEC.PKG_PARAM_ORDEM_COMPRA_GADO.UNIDADE_COMPRA(CODIGO_EMPRESA) UNIDADE_COMPRA,
       NVL(PROGRAMA_BONUS, 0) PROGRAMA_BONUS
  FROM VORTA_PEC.PARAMETRO_ORDEM_COMPRA_GADO
 WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA
)sql";

// What the order's settlements, not cancelled, advanced.
const char* const kSqlAdiantamento = R"sql(
SELECT /*PRG# 3362*/ NVL(SUM(VALOR_ADIANTAMENTO), 0) VALOR_ADIANTAMENTO
  FROM VORTA_PEC.ACERTO
 WHERE ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO
   AND NVL(CANCELADO, 0) = 0
)sql";

// Bound to the session's company, unlike the parameter queries above, which follow the company of
// the order.
const char* const kSqlAcertoPorIdade = R"sql(
SELECT /*PRG# 3362*/ ACERTO_POR_IDADE_ANIMAL
  FROM VORTA_PEC.PARAMETRO_ORDEM_COMPRA_GADO
 WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA
)sql";

// Read by AliquotaFunrural when the order is not the one open on screen; a null rate counts as 0.
const char* const kSqlAliquotaOrdem = R"sql(
SELECT /*PRG# 3362*/ NVL(ALIQUOTA_FUNRURAL, 0) ALIQUOTA_FUNRURAL
  FROM VORTA_PEC.ORDEM_COMPRA_GADO
 WHERE ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO
)sql";

// The due dates of the chosen batches' settlements.
const char* const kSqlAcertoFormaPagamento = R"sql(
SELECT /*PRG# 3362*/ DISTINCT VORTA_PEC.PKG_LOTE_ABATE.VENCIMENTO_ACERTO(L.ID_LOTE_ABATE) VENCIMENTO
  FROM VORTA_PEC.LOTE_ABATE L
 WHERE L.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO
   AND (:FILTRA_LOTE_ABATE = 0
        OR L.ID_LOTE_ABATE IN (SELECT C.NUMERO FROM VORTA.CLAUSULA_IN C WHERE C.CHAVE = 1))
 ORDER BY 1
)sql";

// The fetuses weighed at the batch's slaughter, not reversed.
const char* const kSqlPesagemFeto = R"sql(
SELECT /*PRG# 3362*/ R.SEQUENCIA_ABATE "Sequência Carcaça", F.PESO "Peso Líquido",
       NVL(F.TARA, 0) "Tara", F.PESO + NVL(F.TARA, 0) "Peso Bruto",
       SUM(F.PESO) OVER () TOTAL_LIQUIDO, SUM(F.PESO + NVL(F.TARA, 0)) OVER () TOTAL_BRUTO
  FROM VORTA_PEC.PESAGEM_FETO F
  JOIN VORTA_PEC.REGISTRO_ABATE R ON R.ID_REGISTRO_ABATE = F.ID_REGISTRO_ABATE
 WHERE R.ID_LOTE_ABATE = :ID_LOTE_ABATE
   AND F.DATA_ESTORNO IS NULL
 ORDER BY R.SEQUENCIA_ABATE
)sql";

// Layout B's summaries of a batch sequence (0: every batch of the order):
// the price rows by quality, rendering left out, and the slaughter records
// by age class.
const char* const kSqlResumoQualidadeB = R"sql(
SELECT /*PRG# 3362*/ Q.DESCRICAO "Qualidade", SUM(P.QUANTIDADE) "Qtde.",
       ROUND(SUM(P.QUANTIDADE) / SUM(SUM(P.QUANTIDADE)) OVER () * 100) "%",
       SUM(P.PESO_LIQUIDO) "Líquido", ROUND(SUM(P.PESO_LIQUIDO) / SUM(P.QUANTIDADE), 2) "Média kg",
       ROUND(SUM(P.PESO_LIQUIDO) / 15 / SUM(P.QUANTIDADE), 2) "Média @"
  FROM VORTA_PEC.LOTE_ABATE L
  JOIN VORTA_PEC.LOTE_ABATE_PRECO P ON P.ID_LOTE_ABATE = L.ID_LOTE_ABATE
  JOIN VORTA_PEC.QUALIDADE_CARCACA Q ON Q.ID_QUALIDADE_CARCACA = P.ID_QUALIDADE_CARCACA
  LEFT JOIN VORTA_PEC.TIPIFICACAO_GADO T ON T.ID_TIPIFICACAO_GADO = P.ID_TIPIFICACAO_GADO
 WHERE L.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO
   AND (L.SEQUENCIA = :SEQUENCIA OR :SEQUENCIA = 0)
   AND NVL(T.GRAXARIA, 0) <> 1
   AND P.QUANTIDADE > 0
 GROUP BY Q.DESCRICAO
 ORDER BY Q.DESCRICAO
)sql";

// Each slaughter record counts as one head. The left join keeps records without a weighing, at
// weight 0, so they enter the averages too: one record of 140 + 130 kg and one not weighed give
// quantity 2, net 270, average 135 kg and 9 @ (135 / 15). MESES_INICIO is in the grouping only so
// that the classes can be sorted by age instead of by name.
const char* const kSqlResumoIdadeB = R"sql(
SELECT /*PRG# 3362*/ I.DESCRICAO "Idade", COUNT(*) "Qtde.",
       SUM(NVL(CP.PESO1, 0)) + SUM(NVL(CP.PESO2, 0)) "Líquido",
       ROUND((SUM(NVL(CP.PESO1, 0)) + SUM(NVL(CP.PESO2, 0))) / COUNT(*), 2) "Média kg",
       ROUND((SUM(NVL(CP.PESO1, 0)) + SUM(NVL(CP.PESO2, 0))) / COUNT(*) / 15, 2) "Média @"
  FROM VORTA_PEC.LOTE_ABATE L
  JOIN VORTA_PEC.REGISTRO_ABATE R ON R.ID_LOTE_ABATE = L.ID_LOTE_ABATE
  JOIN VORTA_PEC.IDADE I ON I.ID_IDADE = R.ID_IDADE
  LEFT JOIN VORTA_PEC.CARCACA_PESAGEM CP ON CP.ID_CARCACA_PESAGEM = R.ID_CARCACA_PESAGEM
 WHERE L.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO
   AND (L.SEQUENCIA = :SEQUENCIA OR :SEQUENCIA = 0)
 GROUP BY I.DESCRICAO, I.MESES_INICIO
 ORDER BY I.MESES_INICIO
)sql";

// The rancher's register accounts, and the ones chosen for the order.
const char* const kSqlContasPecuarista = R"sql(
SELECT /*PRG# 3362*/ C.CODIGO_BANCO || ' - ' || B.NOME BANCO, C.AGENCIA, C.DIGITO_AGENCIA,
       C.AGENCIA || '-' || C.DIGITO_AGENCIA AGENCIA_DIGITO, C.CONTA, C.DIGITO_CONTA,
       C.CONTA || '-' || C.DIGITO_CONTA CONTA_DIGITO,
       DECODE(C.TIPO_CONTA, 1, 'Corrente', 'Poupança') TIPO_CONTA, C.NOME FAVORECIDO,
       C.CNPJ_CPF_FAVORECIDO
  FROM VORTA_FIN.CONTA_CORRENTE_ENTIDADE C
  LEFT JOIN VORTA_FIN.BANCO B ON B.CODIGO_BANCO = C.CODIGO_BANCO
 WHERE C.ID_ENTIDADE = :ID_ENTIDADE
 ORDER BY C.ID_CONTA_CORRENTE_ENTIDADE
)sql";

// Returns the same columns as the register query above, and MontaDatasets types both in one loop,
// so a column renamed in one must be renamed in the other. The rows follow the order in which the
// accounts were attached, as far as their keys grow with time.
const char* const kSqlContasAcerto = R"sql(
SELECT /*PRG# 3362*/ C.CODIGO_BANCO || ' - ' || B.NOME BANCO, C.AGENCIA, C.DIGITO_AGENCIA,
       C.AGENCIA || '-' || C.DIGITO_AGENCIA AGENCIA_DIGITO, C.CONTA, C.DIGITO_CONTA,
       C.CONTA || '-' || C.DIGITO_CONTA CONTA_DIGITO,
       DECODE(C.TIPO_CONTA, 1, 'Corrente', 'Poupança') TIPO_CONTA, C.NOME FAVORECIDO,
       C.CNPJ_CPF_FAVORECIDO
  FROM VORTA_PEC.ACERTO_CONTA_BANCARIA A
  JOIN VORTA_FIN.CONTA_CORRENTE_ENTIDADE C
    ON C.ID_CONTA_CORRENTE_ENTIDADE = A.ID_CONTA_CORRENTE_ENTIDADE
  LEFT JOIN VORTA_FIN.BANCO B ON B.CODIGO_BANCO = C.CODIGO_BANCO
 WHERE A.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO
 ORDER BY A.ID_ACERTO_CONTA_BANCARIA
)sql";

double Numero(TDataSet* ds, const char* campo) {
  return ValorOuZero(ds->FieldByName(campo)->AsVariant());
}

}  // namespace

TF_OrdemCompraDetalheRelAdiantamento::TF_OrdemCompraDetalheRelAdiantamento(TComponent* owner)
    : TF_Print_Form5(owner) {
  Caption = "Relatório de Acerto";
  Width = 420;
  Height = 230;
  auto* painel = Painel(this, "Panel1", this, alClient);
  ckbInformaValorAdiantamento = make<TCheckBox>(this, "ckbInformaValorAdiantamento", painel);
  ckbInformaValorAdiantamento->Caption = "Valor do Adiantamento";
  ckbInformaValorAdiantamento->OnClick = [this](TObject* s) {
    ckbInformaValorAdiantamentoClick(s);
  };
  edtValorAdiantamento = make<TEdit>(this, "edtValorAdiantamento", painel);
  edtValorAdiantamento->Hint = "Informe o Valor do Adiantamento";
  edtValorAdiantamento->OnChange = [this](TObject* s) { edtValorAdiantamentoChange(s); };
  ckbImprimirGraxaria = make<TCheckBox>(this, "ckbImprimirGraxaria", painel);
  ckbImprimirGraxaria->Caption = "Imprimir Graxaria";
  ckbImprimirContasBancarias = make<TCheckBox>(this, "ckbImprimirContasBancarias", painel);
  ckbImprimirContasBancarias->Caption = "Imprimir Contas Bancárias do Pecuarista no Cabeçalho";
  chkRomaneioDoAbate = make<TCheckBox>(this, "chkRomaneioDoAbate", painel);
  chkRomaneioDoAbate->Caption = "Enviar o Romaneio do Abate por e-mail";
  // The button comes from the base form; this screen makes it visible and gives it its action.
  B_Envia->SetVisible(true);
  B_Envia->OnClick = [this](TObject* s) { B_EnviaClick(s); };

  // The statement's text printer: 66 lines of 80 columns, six lines per
  // inch, 10 characters per inch, the spooler, no preview; each romaneio of
  // the e-mail sets its own page.
  RDprint1 = std::make_unique<TRDprint>();
  RDprint1->TamanhoQteLinhas = 66;
  RDprint1->TamanhoQteColunas = 80;
  RDprint1->TamanhoQteLPP = Seis;
  RDprint1->FonteTamanhoPadrao = S10cpp;
  RDprint1->UsaGerenciadorImpr = true;
  RDprint1->OpcoesPreview.Preview = false;
  RDprint1->Titulo = "Romaneio de Abate";

  // The datasets come before the reports because a report pipeline is built on a reference to an
  // existing dataset.
  MontaDatasets();
  MontaRelatorioA();
  MontaRelatorioB();
  MontaRomaneio();
}

TF_OrdemCompraDetalheRelAdiantamento::~TF_OrdemCompraDetalheRelAdiantamento() {
  // The test keeps the pointer intact if it already refers to another instance of the screen.
  if (F_OrdemCompraDetalheRelAdiantamento == this) F_OrdemCompraDetalheRelAdiantamento = nullptr;
}

// Wraps a dataset for the reports. The form keeps ownership in pipelines_ and hands out a plain
// pointer, which stays valid when the vector grows, since only the owning pointers move and not
// the pipelines. Callers must not delete it, and the dataset must live as long as the pipeline is
// used.
ReportPipeline* TF_OrdemCompraDetalheRelAdiantamento::Pipeline(TDataSet& dados) {
  pipelines_.push_back(std::make_unique<TDataSetPipeline>(dados));
  return pipelines_.back().get();
}

// Creates the queries and fixes the types of their computed columns without opening any.
// Q_Adiantamento is opened by FormShow; the parameters and the due dates are opened by
// CarregaDadosAcerto, once the order is known.
void TF_OrdemCompraDetalheRelAdiantamento::MontaDatasets() {
  Q_Parametros = QueryDaTela(this, "Q_Parametros", kSqlParametros);
  Q_Parametro_Compra = QueryDaTela(this, "Q_Parametro_Compra", kSqlParametroCompra);
  Q_Adiantamento = QueryDaTela(this, "Q_Adiantamento", kSqlAdiantamento);
  Q_AcertoFormaPagamento = QueryDaTela(this, "Q_AcertoFormaPagamento", kSqlAcertoFormaPagamento);
  // The due date is the result of a package function, not a table column, so its field is declared
  // as text, with ample room.
  Q_AcertoFormaPagamento->SetFieldType("VENCIMENTO", ftString, 1000);
  Q_PesagemFeto = QueryDaTela(this, "Q_PesagemFeto", kSqlPesagemFeto);
  Q_ResumoQualidadeB = QueryDaTela(this, "Q_ResumoQualidadeB", kSqlResumoQualidadeB);
  Q_ResumoIdadeB = QueryDaTela(this, "Q_ResumoIdadeB", kSqlResumoIdadeB);
  // Sums, counts and rounded averages are expressions, so their numeric type is stated here. Both
  // summaries share these four names, which is why one loop serves them.
  for (TQuery* q : {Q_ResumoQualidadeB, Q_ResumoIdadeB})
    for (const char* c : {"Qtde.", "Líquido", "Média kg", "Média @"}) q->SetFieldType(c, ftFloat);
  // Only the quality summary has a percentage: 30 head out of 120 give 25.
  Q_ResumoQualidadeB->SetFieldType("%", ftFloat);
  Q_ContasPecuarista = QueryDaTela(this, "Q_ContasPecuarista", kSqlContasPecuarista);
  Q_ContasAcerto = QueryDaTela(this, "Q_ContasAcerto", kSqlContasAcerto);
  // These four columns are concatenations or a DECODE, so their text widths are set by hand; the
  // plain columns keep the type the query gives them.
  for (TQuery* q : {Q_ContasPecuarista, Q_ContasAcerto}) {
    q->SetFieldType("BANCO", ftString, 120);
    q->SetFieldType("AGENCIA_DIGITO", ftString, 20);
    q->SetFieldType("CONTA_DIGITO", ftString, 30);
    q->SetFieldType("TIPO_CONTA", ftString, 10);
  }
}

// Prepares the advance for typing and starts it with what the order's settlements already
// advanced. Any vINFORMA_ADTO set by the opener is replaced by 1 here, because the box is checked
// at each show.
void TF_OrdemCompraDetalheRelAdiantamento::FormShow(TObject* Sender) {
  TF_Print_Form5::FormShow(Sender);
  ckbInformaValorAdiantamento->SetChecked(true);
  // Called directly so that the edit box and vINFORMA_ADTO follow the checked state even if
  // setting it raises no click.
  ckbInformaValorAdiantamentoClick(ckbInformaValorAdiantamento);
  ckbImprimirGraxaria->SetChecked(false);
  Q_Adiantamento->Close();
  Q_Adiantamento->ParamByName("ID_ORDEM_COMPRA_GADO").SetAsFloat(vORDEM_COMPRA);
  Q_Adiantamento->Open();
  // A SUM without GROUP BY returns one row even when nothing matches, so an order without
  // settlements starts at zero. Settlements of 1000 and 500.50 plus a cancelled one of 200 start
  // the box at 1500.50.
  if (!Q_Adiantamento->IsEmpty())
    edtValorAdiantamento->SetText(
        FormatFloat("#,##0.00", Numero(Q_Adiantamento, "VALOR_ADIANTAMENTO")));
  // File names left by an earlier e-mail must not be taken for those of this opening.
  nomeArquivoRomaneio.clear();
  nomeArquivoRomaneioLotes.clear();
}

// Keeps the edit box and vINFORMA_ADTO in step, as the flag decides whether the statement uses the
// typed advance. Unchecking overwrites the amount with zero, and checking again does not bring it
// back: the clerk has to type it anew.
void TF_OrdemCompraDetalheRelAdiantamento::ckbInformaValorAdiantamentoClick(TObject*) {
  if (ckbInformaValorAdiantamento->Checked()) {
    edtValorAdiantamento->ReadOnly = false;
    edtValorAdiantamento->Color = clWindow;
    vINFORMA_ADTO = 1;
  } else {
    edtValorAdiantamento->SetText("0,00");
    edtValorAdiantamento->ReadOnly = true;
    edtValorAdiantamento->Color = clBtnFace;
    vINFORMA_ADTO = 0;
  }
}

// Follows the box as it is edited, so the state field is current for code that does not read the
// box; B_VisualizaClick reads it once more before loading.
void TF_OrdemCompraDetalheRelAdiantamento::edtValorAdiantamentoChange(TObject*) {
  vVALOR_ADIANTAMENTO = TextoParaValor(edtValorAdiantamento->Text(), 0);
}

bool TF_OrdemCompraDetalheRelAdiantamento::AcertoPorIdadeAnimal() {
  auto q = AbreQuery(kSqlAcertoPorIdade, {{"CODIGO_EMPRESA", EmpresaAtual()}});
  // The emptiness test comes first, so a company without purchase parameters answers false and no
  // field is read from a missing row.
  return !q->IsEmpty() && Numero(q.get(), "ACERTO_POR_IDADE_ANIMAL") == 1;
}

// Depends on Q_Parametros, so the answer has meaning only after CarregaDadosAcerto opened it for
// the order. Only the first character counts, and its case matters: "A1" gives 'A', while "a"
// matches neither layout. The blank returned for a closed query, no row or an empty value makes
// CarregaDadosAcerto open no statement and B_VisualizaClick raise its exception.
char TF_OrdemCompraDetalheRelAdiantamento::Layout() const {
  if (!Q_Parametros->Active() || Q_Parametros->IsEmpty()) return ' ';
  const std::string l = Q_Parametros->FieldByName("LAYOUT_ACERTO")->AsString();
  return l.empty() ? ' ' : l[0];
}

double TF_OrdemCompraDetalheRelAdiantamento::AliquotaFunrural() const {
  TF_OrdemCompraDetalhe* detalhe = F_OrdemCompraDetalhe;
  TF_OrdemCompra* lista = F_OrdemCompra;
  // The detail's rate applies only if the order list stands on the same order. With the list on
  // order 120 and vORDEM_COMPRA 118, the rate stored with 118 is read instead. The pointers are
  // tested first because either screen may be closed.
  if (detalhe && lista && lista->MainTable->Active() &&
      lista->MainTable->FieldByName("Número Ordem Compra")->AsFloat() == vORDEM_COMPRA)
    return detalhe->v_aliquota_funrural;
  auto q = AbreQuery(kSqlAliquotaOrdem, {{"ID_ORDEM_COMPRA_GADO", Variant(vORDEM_COMPRA)}});
  return q->IsEmpty() ? 0 : Numero(q.get(), "ALIQUOTA_FUNRURAL");
}

// Opens everything the configured layout prints, parameters first, since they name both the
// company and the layout. The order comes as an argument, but AliquotaFunrural looks at
// vORDEM_COMPRA, so a caller must pass the same order in both. With FiltraLote 1 the batches must
// already be under key 1 of VORTA.CLAUSULA_IN when this runs.
void TF_OrdemCompraDetalheRelAdiantamento::CarregaDadosAcerto(double Graxaria, double ReciboUnico,
                                                              double InformaAdto, double FiltraLote,
                                                              double Adiantamento,
                                                              double OrdemCompra) {
  // The account queries are only closed here, so rows of a previously loaded order do not linger.
  for (TQuery* q : {Q_ContasPecuarista, Q_ContasAcerto, Q_Parametros}) q->Close();
  Q_Parametros->ParamByName("ID_ORDEM_COMPRA_GADO").SetAsFloat(OrdemCompra);
  Q_Parametros->Open();
  Q_Parametro_Compra->Close();
  // Taken from the row just opened, so the purchase parameters belong to the order's company even
  // when the session works in another.
  Q_Parametro_Compra->ParamByName("CODIGO_EMPRESA")
      .SetValue(Q_Parametros->FieldByName("CODIGO_EMPRESA")->AsVariant());
  Q_Parametro_Compra->Open();
  // Each layout has its own statement, and just the configured one is opened. The funrural rate is
  // passed to layout A alone, the single-receipt choice to layout B alone.
  if (Layout() == 'A') {
    Q_RelatorioA->Close();
    Q_RelatorioA->ParamByName("ADIANTAMENTO").SetAsFloat(Adiantamento);
    Q_RelatorioA->ParamByName("INFORMA_ADTO").SetAsFloat(InformaAdto);
    Q_RelatorioA->ParamByName("ID_ORDEM_COMPRA_GADO").SetAsFloat(OrdemCompra);
    Q_RelatorioA->ParamByName("FILTRA_LOTE_ABATE").SetAsFloat(FiltraLote);
    Q_RelatorioA->ParamByName("aliquota_funrural").SetAsFloat(AliquotaFunrural());
    Q_RelatorioA->ParamByName("GRAXARIA").SetAsFloat(Graxaria);
    Q_RelatorioA->Open();
    // Uses the same order and batch filter as the statement, so the due dates cover exactly the
    // batches it may list.
    Q_AcertoFormaPagamento->Close();
    Q_AcertoFormaPagamento->ParamByName("ID_ORDEM_COMPRA_GADO").SetAsFloat(OrdemCompra);
    Q_AcertoFormaPagamento->ParamByName("FILTRA_LOTE_ABATE").SetAsFloat(FiltraLote);
    Q_AcertoFormaPagamento->Open();
  } else if (Layout() == 'B') {
    Q_RelatorioB->Close();
    Q_RelatorioB->ParamByName("ADIANTAMENTO").SetAsFloat(Adiantamento);
    Q_RelatorioB->ParamByName("INFORMA_ADTO").SetAsFloat(InformaAdto);
    Q_RelatorioB->ParamByName("ID_ORDEM_COMPRA_GADO").SetAsFloat(OrdemCompra);
    Q_RelatorioB->ParamByName("FILTRA_LOTE_ABATE").SetAsFloat(FiltraLote);
    Q_RelatorioB->ParamByName("IMPRIME_RECIBO_UNICO").SetAsFloat(ReciboUnico);
    Q_RelatorioB->ParamByName("GRAXARIA").SetAsFloat(Graxaria);
    Q_RelatorioB->Open();
  }
}

void TF_OrdemCompraDetalheRelAdiantamento::B_ImprimeClick(TObject* Sender) {
  // Sender is passed on unchanged because B_VisualizaClick compares it with B_Imprime to choose
  // between printer and preview; another Sender would end in the preview.
  B_VisualizaClick(Sender);
}

// Serves both preview and print: it copies the controls into the state fields, loads the data,
// picks the report by layout and sends it to the screen or the printer. The data is loaded again
// at each click, so changed options or prices take effect without reopening the screen.
void TF_OrdemCompraDetalheRelAdiantamento::B_VisualizaClick(TObject* Sender) {
  TF_Print_Form5::B_VisualizaClick(Sender);
  // Read straight from the box, so the amount loaded is the one on display at the click.
  vVALOR_ADIANTAMENTO = ValorDigitadoNaCaixa(edtValorAdiantamento, 0);
  vIMPRIME_GRAXARIA = ckbImprimirGraxaria->Checked() ? 1 : 0;
  CarregaDadosAcerto(vIMPRIME_GRAXARIA, vIMPRIME_RECIBO_UNICO, vINFORMA_ADTO, vFILTRA_LOTE_ABATE,
                     vVALOR_ADIANTAMENTO, vORDEM_COMPRA);
  // Chosen after the load, because Layout reads the parameters opened by it. The pointer is only
  // borrowed; the form goes on owning both reports.
  TBandedReport* relatorio = Layout() == 'A'   ? ppRelatorioA.get()
                             : Layout() == 'B' ? ppRelatorioB.get()
                                               : nullptr;
  // A layout the parameters do not know has no statement to show.
  if (!relatorio)
    throw Exception("Layout de acerto não configurado nos parâmetros da pecuária: \"" +
                    (Q_Parametros->IsEmpty()
                         ? std::string()
                         : Q_Parametros->FieldByName("LAYOUT_ACERTO")->AsString()) +
                    "\"");
  if (Sender == B_Imprime) {
    // The device is set before Print so that the output goes to the printer, and the return keeps
    // the preview from opening afterwards.
    relatorio->DeviceType = "Printer";
    relatorio->Print();
    return;
  }
  VisualizaRelatorio(*relatorio);
}

}  // namespace vorta
