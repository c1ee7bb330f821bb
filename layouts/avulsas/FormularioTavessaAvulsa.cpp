/*
 * Prints the notes on one of two sheets that differ in size, columns and closing blocks but share
 * the flow. For each note the query pair is opened, then header, titles and item areas are printed
 * and the closing of the chosen sheet fills the boxes. The base class runs the item areas and
 * calls back the overrides here for a product's columns, the asterisks of a continued page and the
 * header of the next. tavessa_ picks the sheet everywhere. The closings must come after the areas,
 * for they print on the page where the items ended.
 */
#include "layouts/avulsas/FormularioTavessaAvulsa.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "frame/RotinasBD.h"
#include "frame/RotinasFiscais.h"
#include "frame/RotinasSessao.h"
#include "frame/RotinasTexto.h"
#include "frame/RotinasTextoSQL.h"
#include "invoicing/RotinasTextoFixo.h"
#include "layouts/avulsas/DuasAreasNotaAvulsa.h"
#include "layouts/avulsas/NotaAvulsaLayout.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"
#include "platform/report/RDprint.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

namespace {

const char* const kValorTavessaAvulsa = "###,###,##0.00";
// Quantities have a mask of their own, with up to three decimals where amounts have two.
const char* const kQuantidade = "00#.###";

// The constant 'I' in TIPO is what LinhaDeProduto tests, and is not the item's own TIPO, which the
// WHERE holds to 'P'. Products and classifications are outer-joined, so an item without either
// still prints. A whole nature code is formatted without decimals and a fractional one with a
// single decimal, and unit code '0' brings quantity and unit value as zero.
const char* const kSqlProdutosTavessa = R"sql(
SELECT TO_CHAR(NS.SEQUENCIAL_ITEM_NOTA_SERVICO) SEQUENCIAL_ITEM_NOTA_SERVICO, 'I' TIPO,
       NS.CODIGO_PRODUTO, NS.DESCRICAO,
       DECODE(NS.CODIGO_UNIDADE_MEDIDA, '0', 0, NS.QUANTIDADE) QUANTIDADE,
       DECODE(NS.CODIGO_NATUREZA_OPERACAO - TRUNC(NS.CODIGO_NATUREZA_OPERACAO), 0,
              TO_CHAR(NS.CODIGO_NATUREZA_OPERACAO,'9999'),
              TO_CHAR(NS.CODIGO_NATUREZA_OPERACAO,'9999.9')) CODIGO_NATUREZA_OPERACAO,
       NS.PESO, DECODE(NS.CODIGO_UNIDADE_MEDIDA, '0', 0, NS.VALOR_UNITARIO) VALOR_UNITARIO,
       NS.VALOR_TOTAL, NS.INSS, NS.IRRF, NS.IPI, NS.IPI_VALOR, NS.ICMS,
       NS.CODIGO_SITUACAO_TRIBUTARIA, NS.CODIGO_UNIDADE_MEDIDA, CF.Codigo_Classificacao,
       P.Classificacao_Fiscal
  FROM VORTA_MAT.ITEM_NOTA_SERVICO NS, VORTA_VEN.PRODUTO P, VORTA_FIS.CLASSIFICACAO_FISCAL CF
 WHERE NS.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA
   AND P.Codigo_Produto (+) = NS.Codigo_Produto
   AND CF.Id_Classificacao_Fiscal (+) = P.Id_Classificacao_Fiscal
  AND NS.TIPO = 'P' 
ORDER BY NS.SEQUENCIAL_ITEM_NOTA_SERVICO
)sql";

// The ICMS-group texts come back as rows of their own among the products,
// each taking a line of the product area.
const char* const kSqlProdutosPirulan = R"sql(
SELECT TO_CHAR(NS.SEQUENCIAL_ITEM_NOTA_SERVICO) SEQUENCIAL_ITEM_NOTA_SERVICO, 'I' TIPO,
       NS.CODIGO_PRODUTO, NS.DESCRICAO,
       DECODE(NS.CODIGO_UNIDADE_MEDIDA, '0', 0, NS.QUANTIDADE) QUANTIDADE,
       DECODE(NS.CODIGO_NATUREZA_OPERACAO - TRUNC(NS.CODIGO_NATUREZA_OPERACAO), 0,
              TO_CHAR(NS.CODIGO_NATUREZA_OPERACAO,'9999'),
              TO_CHAR(NS.CODIGO_NATUREZA_OPERACAO,'9999.9')) CODIGO_NATUREZA_OPERACAO,
       NS.PESO, DECODE(NS.CODIGO_UNIDADE_MEDIDA, '0', 0, NS.VALOR_UNITARIO) VALOR_UNITARIO,
       NS.VALOR_TOTAL, NS.INSS, NS.IRRF, NS.IPI, NS.IPI_VALOR, NS.ICMS,
       NS.CODIGO_SITUACAO_TRIBUTARIA, NS.CODIGO_UNIDADE_MEDIDA, CF.Codigo_Classificacao,
       P.Classificacao_Fiscal,
      NULL OBSERVACOES_CORPO
  FROM VORTA_MAT.ITEM_NOTA_SERVICO NS, VORTA_VEN.PRODUTO P, VORTA_FIS.CLASSIFICACAO_FISCAL CF
 WHERE NS.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA
   AND P.Codigo_Produto (+) = NS.Codigo_Produto
   AND CF.Id_Classificacao_Fiscal (+) = P.Id_Classificacao_Fiscal
  AND NS.TIPO = 'P' 
 UNION ALL
SELECT NULL, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, NULL, NULL, NULL, NULL,
       O.OBSERVACOES_CORPO
  FROM (SELECT DISTINCT IG.OBSERVACAO OBSERVACOES_CORPO
          FROM VORTA_VEN.ITEM_GRUPO_ICMS IG, VORTA_VEN.GRUPO_ICMS G, VORTA_VEN.PRODUTO P,
               VORTA_MAT.ITEM_NOTA_SERVICO I, VORTA_MAT.NOTA_SAIDA NS, VORTA_FIN.CLIENTE CL,
               VORTA_MAT.ESTADO UF
         WHERE I.SEQUENCIAL_NOTA_SAIDA = :seq_nota
           AND NS.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA
           AND P.CODIGO_PRODUTO = I.CODIGO_PRODUTO
           AND G.SEQUENCIAL_GRUPO_ICMS = P.SEQUENCIAL_GRUPO_ICMS
           AND IG.SEQUENCIAL_GRUPO_ICMS = G.SEQUENCIAL_GRUPO_ICMS
           AND CL.CODIGO_CLIENTE = NS.CODIGO_CLIENTE
           AND UF.UF = CL.UF
           AND IG.DESTINO = UF.CODIGO_REGIAO_UF
           AND IG.SEQUENCIAL_CATEGORIA_PEDIDO = NS.SEQUENCIAL_CATEGORIA_PEDIDO
           AND IG.CODIGO_SITUACAO_TRIBUTARIA = I.CODIGO_SITUACAO_TRIBUTARIA
           AND RTRIM(IG.OBSERVACAO) IS NOT NULL) O
)sql";

// The ICMS a public body's purchase is relieved of, to the cent.
const char* const kSqlIcmsDescontadoTavessa = R"sql(
SELECT SUM(X.VALOR_ICMS) VALOR_ICMS
  FROM (SELECT (ROUND(V.BASE_CALCULO * V.ALIQUOTA) / 100 ) VALOR_ICMS
          FROM (SELECT (I.VALOR_TOTAL - (I.VALOR_TOTAL * (I.REDUCAO_BASE_ICMS/100)) - (I.VALOR_TOTAL * (D.DESCONTO/100)) ) BASE_CALCULO,
                       I.ICMS ALIQUOTA
                  FROM VORTA_MAT.ITEM_NOTA_SERVICO I, VORTA_FIS.SITUACAO_TRIBUTARIA ST,
                       (SELECT NVL(SUM(A.PERCENTUAL),0) DESCONTO
                          FROM VORTA_MAT.NOTA_SAIDA_DESCONTO A
                         WHERE A.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida) D
                 WHERE I.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida
                   AND ST.CODIGO_SITUACAO_TRIBUTARIA = I.CODIGO_SITUACAO_TRIBUTARIA
                UNION ALL
                SELECT (ITEM.VALOR_TOTAL  - (ITEM.VALOR_TOTAL * (D.DESCONTO/100)) ) BASE_CALCULO,
                       ITEM.IPI ALIQUOTA
                  FROM VORTA_MAT.ITEM_NOTA_SERVICO ITEM, VORTA_FIS.SITUACAO_TRIBUTARIA ST,
                       VORTA.CONFIG_VORTA C,
                       (SELECT NVL(SUM(A.PERCENTUAL),0) DESCONTO
                          FROM VORTA_MAT.NOTA_SAIDA_DESCONTO A
                         WHERE A.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida) D
                 WHERE ITEM.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida
                   AND ST.CODIGO_SITUACAO_TRIBUTARIA = ITEM.CODIGO_SITUACAO_TRIBUTARIA
                   AND C.RECUPERA_IPI = 1
                   AND ITEM.VALOR_TOTAL > 0
                UNION ALL
                SELECT (I.VALOR_TOTAL - (I.VALOR_TOTAL * (I.REDUCAO_BASE_ICMS/100)) - (I.VALOR_TOTAL * (D.DESCONTO/100)) ) BASE_CALCULO,
                       I.ISS ALIQUOTA
                  FROM VORTA_MAT.ITEM_NOTA_SERVICO I, VORTA_FIS.SITUACAO_TRIBUTARIA ST,
                       (SELECT NVL(SUM(A.PERCENTUAL),0) DESCONTO
                          FROM VORTA_MAT.NOTA_SAIDA_DESCONTO A
                         WHERE A.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida) D
                 WHERE I.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida
                   AND ST.CODIGO_SITUACAO_TRIBUTARIA = I.CODIGO_SITUACAO_TRIBUTARIA
                   AND I.ISS > 0) V) X
)sql";

// Gives one row for each rate. The joins repeat a tax row for every matching item, so the inner
// DISTINCT must come before the sum: with two items under a single base of 1000, the sum would
// otherwise be 2000.
const char* const kSqlBaseReduzidaTavessa = R"sql(
 SELECT V.ALIQUOTA,
       'Base Calc.Reduzida' || V.aliquota || '%.R$' OBSERVACAO,
       SUM(V.BASE_CALCULO) BASE_CALCULO
  FROM (SELECT DISTINCT TRIBUTACAO_SAIDA.ALIQUOTA,TRIBUTACAO_SAIDA.BASE_CALCULO
          FROM VORTA_VEN.ITEM_GRUPO_ICMS, VORTA_VEN.GRUPO_ICMS, VORTA_VEN.PRODUTO,
               VORTA_MAT.ITEM_NOTA_SERVICO, VORTA_MAT.NOTA_SAIDA, VORTA_FIN.CLIENTE,
               VORTA_MAT.ESTADO, VORTA_FIS.TRIBUTACAO_SAIDA
         WHERE ITEM_NOTA_SERVICO.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota
           AND NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA = ITEM_NOTA_SERVICO.SEQUENCIAL_NOTA_SAIDA
           AND PRODUTO.CODIGO_PRODUTO = ITEM_NOTA_SERVICO.CODIGO_PRODUTO
           AND GRUPO_ICMS.SEQUENCIAL_GRUPO_ICMS = PRODUTO.SEQUENCIAL_GRUPO_ICMS
           AND ITEM_GRUPO_ICMS.SEQUENCIAL_GRUPO_ICMS = GRUPO_ICMS.SEQUENCIAL_GRUPO_ICMS
           AND CLIENTE.CODIGO_CLIENTE = NOTA_SAIDA.CODIGO_CLIENTE
           AND ESTADO.UF = CLIENTE.UF
           AND ITEM_GRUPO_ICMS.DESTINO = ESTADO.CODIGO_REGIAO_UF
           AND ITEM_GRUPO_ICMS.SEQUENCIAL_CATEGORIA_PEDIDO = NOTA_SAIDA.SEQUENCIAL_CATEGORIA_PEDIDO
           AND ITEM_GRUPO_ICMS.CODIGO_SITUACAO_TRIBUTARIA = ITEM_NOTA_SERVICO.CODIGO_SITUACAO_TRIBUTARIA
           AND TRIBUTACAO_SAIDA.SEQUENCIAL_NOTA_SAIDA = NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA
           AND ITEM_NOTA_SERVICO.REDUCAO_BASE_ICMS > 0
           AND TRIBUTACAO_SAIDA.ALIQUOTA > 0
           AND ITEM_GRUPO_ICMS.REDUCAO   > 0
       )V GROUP BY ALIQUOTA
)sql";

// Asked only whether it returns a row: it does when at least one item of the note belongs to a
// registered product.
const char* const kSqlItensComProdutoTavessa = R"sql(
 SELECT DISTINCT NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA
  FROM VORTA_MAT.NOTA_SAIDA, VORTA_MAT.ITEM_NOTA_SERVICO, VORTA_FIN.CLIENTE, VORTA_VEN.PRODUTO
 WHERE NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota
   AND CLIENTE.CODIGO_CLIENTE = NOTA_SAIDA.CODIGO_CLIENTE
   AND ITEM_NOTA_SERVICO.SEQUENCIAL_NOTA_SAIDA = NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA
   AND PRODUTO.CODIGO_PRODUTO = ITEM_NOTA_SERVICO.CODIGO_PRODUTO
)sql";

// A function and not a plain constant, because fonts and cuts are set by name after the positions.
// The other sheet needs positions alone.
CabecalhoNotaAvulsa CabecalhoTavessa() {
  CabecalhoNotaAvulsa c{{6, 52},  {6, 70},  {11, 2},  {11, 28},    {14, 2},  {14, 53},
                        {14, 73}, {16, 2},  {16, 49}, {16, 62},    {16, 73}, {18, 2},
                        {18, 38}, {18, 49}, {18, 53}, {expandido}, {comp17}};
  c.fonteCliente = {comp17};
  c.fonteCfop = {comp20};
  // 94 letters at 17 an inch cover about 55 columns of 10 an inch, more than the 51 between
  // columns 2 and 53. This cut limits the text, but the cut style below is what keeps it off the
  // document.
  c.corteNome = 94;
  // 77 letters cover about 45 columns and so end within the 47 before the district at column 49.
  c.corteEndereco = 77;
  c.corteBairro = 23;
  // 17 letters an inch on a form of 10: the name and the district end
  // a blank before the document and the CEP on the paper.
  c.corte = CorteEstilo::NoPasso;
  return c;
}

const CabecalhoNotaAvulsa kCabecalhoPirulan{
    {4, 110}, {4, 155},  {11, 2},   {11, 62}, {15, 2},  {15, 110}, {15, 151}, {17, 2},
    {17, 90}, {17, 130}, {17, 151}, {20, 2},  {20, 75}, {20, 103}, {20, 115}, {}};

// The measures go to the base class when the object is built and are read back here through m_,
// for the product font and for the line where the titles must stop.
const MedidasDuasAreas kMedidasTavessa{25, 25, 39, 27, 32, 219, 27, 8, 8, {comp12}, {comp12}};
const MedidasDuasAreas kMedidasPirulan{31, 31, 45, 27, 32, 219, 27, 11, 8, {}, {comp12}};

// Where each sheet has the boxes its last page fills.
struct Caixas {
  // The two tables below fill these by position, and all are of the same type, so the compiler
  // would not notice two swapped entries. A new box has to be added at the same place in both
  // tables.
  Lugar base, icms, produtos, frete, despesas, ipi, total, transportadora, tipoFrete, placa, cgc,
      endereco, cidade, uf, inscricao, volumes, especie, marca, bruto, liquido;
};

const Caixas kCaixasTavessa{{47, 3},  {47, 20}, {47, 70}, {49, 3},  {49, 36}, {49, 50}, {49, 70},
                            {52, 2},  {52, 50}, {52, 53}, {52, 65}, {54, 2},  {54, 44}, {54, 62},
                            {54, 66}, {56, 6},  {56, 19}, {56, 33}, {56, 56}, {56, 70}};
const Caixas kCaixasPirulan{{60, 3},   {60, 40},  {60, 145}, {63, 3},   {63, 60},
                            {63, 110}, {63, 145}, {67, 2},   {67, 89},  {67, 105},
                            {67, 135}, {69, 2},   {69, 75},  {69, 124}, {69, 135},
                            {72, 6},   {72, 30},  {72, 50},  {72, 90},  {72, 150}};

// The asterisks over a continued page's boxes: each run's length and places.
struct Anuladas {
  // Length of the run in characters, shared by all the places of the group.
  int tamanho;
  std::vector<Lugar> lugares;
};

const std::vector<Anuladas> kAnuladasTavessa{{10,
                                              {{47, 2},
                                               {47, 20},
                                               {47, 36},
                                               {47, 50},
                                               {47, 67},
                                               {49, 2},
                                               {49, 20},
                                               {49, 36},
                                               {49, 50},
                                               {49, 67},
                                               {52, 53},
                                               {52, 67},
                                               {54, 67},
                                               {56, 15},
                                               {56, 33},
                                               {56, 44},
                                               {56, 57},
                                               {56, 71}}},
                                             {20, {{52, 2}, {54, 2}, {54, 44}}},
                                             {2, {{52, 63}, {54, 63}, {56, 2}}}};
// Grouped like the other sheet's: ten asterisks for amounts and similar boxes, twenty for long
// texts, two for the narrow ones. A box moved on the sheet has to be moved here and in
// kCaixasPirulan.
const std::vector<Anuladas> kAnuladasPirulan{{10,
                                              {{60, 3},
                                               {60, 40},
                                               {60, 77},
                                               {60, 115},
                                               {60, 145},
                                               {63, 3},
                                               {63, 40},
                                               {63, 77},
                                               {63, 115},
                                               {63, 145},
                                               {67, 105},
                                               {67, 135},
                                               {69, 135},
                                               {72, 30},
                                               {72, 45},
                                               {72, 75},
                                               {72, 105},
                                               {72, 150}}},
                                             {20, {{67, 3}, {69, 3}, {69, 75}}},
                                             {2, {{67, 89}, {67, 124}, {69, 124}, {72, 3}}}};

class Tavessa : public DuasAreasNotaAvulsa {
 public:
  // The base is built first, before tavessa_ has a value, so its measures are chosen from folha
  // directly. The header comes after tavessa_ and may use it.
  Tavessa(TComponent* owner, TRDprint& rd, FolhaTavessa folha)
      : DuasAreasNotaAvulsa(rd, folha == FolhaTavessa::Tavessa ? kMedidasTavessa : kMedidasPirulan),
        owner_(owner),
        tavessa_(folha == FolhaTavessa::Tavessa),
        cabecalho_(tavessa_ ? CabecalhoTavessa() : kCabecalhoPirulan) {}

  void Imprime() {
    // Only the Pirulan sheet asks through this dialog. For the other the pointer stays null, and
    // the test below skips it.
    TPrintDialog* dialogo = tavessa_ ? nullptr : DialogoImpressaoNotaAvulsa(owner_);
    Owned<TQuery> notas = AbreNotasAvulsasListadas();
    if (dialogo && !dialogo->Execute()) return;
    // Both pages are 12 inches tall: 72 lines at six an inch, or 96 at eight. The positions in the
    // tables above hold only for the pitch set here.
    const PaginaNotaAvulsa pagina = tavessa_
                                        ? PaginaNotaAvulsa{72, 83, Seis, S10cpp, true, true, true}
                                        : PaginaNotaAvulsa{96, 175, Oito, S20cpp, true, true, true};
    // The lambda and the object last as long as the call, so the note being printed can be kept in
    // members between the callbacks.
    ImprimeNotasAvulsas(rd_, *notas, pagina, "", [this](TQuery& n) { Nota(n); });
  }

 private:
  std::string S(const char* campo) const { return n_->FieldByName(campo)->AsString(); }
  double F(const char* campo) const { return n_->FieldByName(campo)->AsFloat(); }
  static std::string Um(TQuery& q, const char* campo) { return q.FieldByName(campo)->AsString(); }
  static double Num(TQuery& q, const char* campo) { return q.FieldByName(campo)->AsFloat(); }
  static std::string Valor(double v) { return RetRec(FormatFloat(kValorTavessaAvulsa, v), 10); }
  void Imp(Lugar l, const std::string& texto, TFontes fontes = {}) {
    rd_.ImpF(l.linha, l.coluna, texto, fontes);
  }

  void Nota(TQuery& n) {
    // The overrides called from AreaItens receive at most an item row, and read the note itself
    // through n_. It must therefore be set before the areas run.
    n_ = &n;
    // A job left in the preview cannot be printed from it on this form, for
    // nothing would mark its notes printed.
    rd_.OpcoesPreview.BotaoImprimir =
        tavessa_ && rd_.OpcoesPreview.Preview ? TPreviewButton::Inativo : TPreviewButton::Ativo;
    // Kept as a member because the titles, the totals and the closings each open queries of their
    // own for the same note.
    seq_ = n.FieldByName("SEQUENCIAL_NOTA_SAIDA")->AsVariant();
    AbreItens(seq_, tavessa_ ? kSqlProdutosTavessa : kSqlProdutosPirulan, kSqlServicosNotaAvulsa);
    ImprimeCabecalhoNota(rd_, n, cabecalho_);
    Titulos();
    // May turn pages, calling AnulaPagina and CabecalhoContinuado as it goes. It leaves linha_
    // where the items ended, and the Pirulan closing goes on from there.
    AreaItens();
    if (tavessa_)
      FechamentoTavessa();
    else
      FechamentoPirulan();
  }

  // Repeats the note's header and adds the server's time of day. The titles are not repeated, so
  // they stand on the note's first page.
  void CabecalhoContinuado() override {
    ImprimeCabecalhoNota(rd_, *n_, cabecalho_);
    rd_.Imp(tavessa_ ? 18 : 20, tavessa_ ? 74 : 152,
            FormatDateTime("hh:nn:ss", DataHoraServidor()));
  }

  // Three titles a line on the Tavessa form, two on the Pirulan form, each
  // with its due date and value; as many lines as the note has titles up to
  // the line above the first product line, so that none is printed over an
  // item.
  void Titulos() {
    Owned<TQuery> t = AbreQuery(kSqlParcelasNotaAvulsa, {{"SEQUENCIAL_NOTA_SAIDA", seq_}});
    // (due date, value) columns of each title on a line.
    const std::vector<std::pair<int, int>> colunas =
        tavessa_ ? std::vector<std::pair<int, int>>{{8, 19}, {34, 45}, {60, 71}}
                 : std::vector<std::pair<int, int>>{{90, 52}, {149, 120}};
    int linha = tavessa_ ? 21 : 25;
    for (size_t i = 0; !t->Eof(); ++i, t->Next()) {
      const size_t coluna = i % colunas.size();
      if (i > 0 && coluna == 0) ++linha;
      // Tested after the step to a new line and before printing, so the first line that belongs to
      // the products already ends the loop.
      if (linha >= m_.primeiraLinhaProduto) break;
      const char* mascara = i >= colunas.size() && coluna == 0 ? "###,##0.00" : kValorTavessaAvulsa;
      rd_.Imp(linha, colunas[coluna].first, Um(*t, "DATA_VENCIMENTO"));
      // On the Pirulan sheet the value stands to the left of its date, at column 52 against 90,
      // which is why the pairs there run downwards.
      rd_.Imp(linha, colunas[coluna].second,
              AlinhaDireita(FormatFloat(mascara, Num(*t, "VALOR")), 10));
    }
  }

  // Prints the figures of one product row on the line given. The description is not printed here,
  // and linha is received by value, so moving on is left to the caller.
  void ColunasProduto(TQuery& p, int linha) override {
    const TFontes f = m_.fonteProduto;
    const bool codigo = !p.FieldByName("CODIGO_PRODUTO")->IsNull();
    // Takes the column for each sheet and prints at the one in use. A 0 stands for the sheet on
    // which the field does not appear, and the branch around the call keeps it from being used.
    auto Coluna = [&](int tavessa, int pirulan, const std::string& texto) {
      rd_.ImpF(linha, tavessa_ ? tavessa : pirulan, texto, f);
    };
    if (codigo) Coluna(2, 1, RetRec(FormatFloat("#####", Num(p, "CODIGO_PRODUTO")), 5));
    // The sheets differ in one field: this one shows the item's nature of operation, the other its
    // weight.
    if (tavessa_)
      Coluna(31, 0, Fatia(Um(p, "CODIGO_NATUREZA_OPERACAO"), 0, 25));
    else
      Coluna(0, 69, RetRec(FormatFloat("##,###.000", Num(p, "PESO")), 12));
    Coluna(36, 87, Fatia(Um(p, "CODIGO_CLASSIFICACAO"), 0, 4));
    Coluna(40, 93, Um(p, "CODIGO_SITUACAO_TRIBUTARIA"));
    Coluna(44, 100, Fatia(Um(p, "CODIGO_UNIDADE_MEDIDA"), 0, 3));
    // A total of a million or more is wider than its box: it ends a blank
    // before the rate, the amounts before it making room.
    ImpValoresLinha(
        rd_, linha,
        {{tavessa_ ? 46 : 103, 7, FormatFloat(kQuantidade, Num(p, "QUANTIDADE"))},
         {tavessa_ ? 55 : 122, 9, FormatFloat(kValorTavessaAvulsa, Num(p, "VALOR_UNITARIO"))},
         {tavessa_ ? 65 : 145, 10, FormatFloat(kValorTavessaAvulsa, Num(p, "VALOR_TOTAL"))}},
        tavessa_ ? 76 : 160, f);
    Coluna(76, 160, FormatFloat("#0", Num(p, "ICMS")));
  }

  // The ICMS-group rows that the Pirulan statement adds have a null TIPO, which reads as an empty
  // text, so they are told apart from products and not given product columns.
  bool LinhaDeProduto(TQuery& p) override { return Um(p, "TIPO") == "I"; }

  std::string TextoRetencao(TQuery&, double retido) override {
    return "Imposto de Renda Retido na Fonte " + FormatFloat(kValorTavessaAvulsa, retido);
  }

  // Closes a page that the items have outgrown. No amount is printed on it, but the note's number
  // is, so that the loose sheets of a note can be matched.
  void AnulaPagina() override {
    if (tavessa_ && temServicos_)
      for (int l : {42, 44}) rd_.Imp(l, 70, "******");
    for (const Anuladas& a : tavessa_ ? kAnuladasTavessa : kAnuladasPirulan)
      for (const Lugar& l : a.lugares) rd_.Imp(l.linha, l.coluna, ReplicaCaracter(u'*', a.tamanho));
    if (tavessa_)
      rd_.ImpF(69, 71, FormatFloat("000000", F("NOTA_SAIDA")), {expandido});
    else
      Canhoto();
  }

  // The stub is signed on delivery: a trade name as long as the register
  // keeps it ends before the plate, so plate and number read apart.
  void Canhoto() {
    // Printed on each page of the Pirulan sheet: from AnulaPagina on the continued ones and from
    // the closing on the last. It holds no amounts, so it needs no asterisks.
    ImpCamposLinha(rd_, {{{90, 80}, S("NOME_FANTAZIA")},
                         {{90, 132}, S("PLACA_VEICULO")},
                         {{90, 151}, FormatFloat("000000", F("NOTA_SAIDA"))}});
  }

  // Shared by both closings, which pass the boxes of their own sheet. It must run on the last page
  // only, since the continued ones have asterisks in these places.
  void Totais(const Caixas& c) {
    Imp(c.base, Valor(F("BASE_ICMS")));
    Imp(c.icms, Valor(F("IMPOSTO_ICMS")));
    // The products' total is asked from the database and not added up while printing, so page
    // breaks and the ICMS-group rows have no bearing on it.
    Owned<TQuery> p = AbreQuery(kSqlTotalProdutosNotaAvulsa, {{"Sequencial", seq_}});
    Imp(c.produtos, Valor(Num(*p, "VALOR_TOTAL_PRODUTO")));
    Imp(c.frete, Valor(F("FRETE")));
    Imp(c.despesas, Valor(F("DESPESAS_ACESSORIAS")));
    Imp(c.ipi, Valor(F("VALOR_TOTAL_IPI")));
    Imp(c.total, Valor(F("VALOR_TOTAL")));
    auto P = [](Lugar l) { return LugarCampo{l.linha, l.coluna}; };
    ImpCamposLinha(rd_, {{P(c.transportadora), S("RAZAO_SOCIAL_TRANSPORTADORA")},
                         {P(c.tipoFrete), S("TIPO_FRETE")},
                         {P(c.placa), S("PLACA_VEICULO"), tavessa_ ? TFontes{comp12} : TFontes{}},
                         {P(c.cgc), DocumentoTransportadoraNotaAvulsa(S("CGC_TRANSPORTADORA"), "J")},
                         {P(c.endereco), S("ENDERECO_TRANSPORTADORA")},
                         {P(c.cidade), S("CIDADE_TRANSPORTADORA")},
                         {P(c.uf), S("UF_TRANSPORTADORA")},
                         {P(c.inscricao), S("INSCRICAO_ESTADUAL_TRANSP")}});
    // The species stops a blank before the brand, the brand before the
    // weights, which print whole.
    ImpCamposLinha(rd_,
                   {{P(c.volumes), S("QUANTIDADE_VOLUMES")},
                    {P(c.especie), S("ESPECIE_VOLUMES")},
                    {P(c.marca), S("MARCA")}},
                   {P(c.bruto), P(c.liquido)});
    Imp(c.bruto, RetRec(FormatFloat("###.00", F("PESO_BRUTO")), 10));
    Imp(c.liquido, RetRec(FormatFloat("###.00", F("PESO_LIQUIDO")), 10));
  }

  void AdicionaisTavessa() {
    if (n_->FieldByName("OBSERVACOES_ADICIONAIS")->IsNull()) return;
    const std::string texto = TextoEmUmaLinha(S("OBSERVACOES_ADICIONAIS"));
    rd_.ImpF(linha_, 2, Fatia(texto, 0, 70), {comp17});
    for (size_t inicio = 70; inicio < 280 && TamanhoTexto(texto) > inicio; inicio += 70)
      rd_.ImpF(++linha_, 2, Fatia(texto, inicio, 70), {comp17});
    ++linha_;
  }

  void FechamentoTavessa() {
    // The observations start here whatever line the items reached. From now on linha_ is the next
    // free line, and every block below must leave it so, or the next one would overprint it.
    linha_ = 59;
    // Three cases decide what opens the block: a public body gets the relieved tax and the
    // additional observations, another note with reduced bases gets those bases, and one without
    // them gets the additional observations only under the test below.
    if (F("VENDA_ORGAO_PUBLICO") != 0) {
      // Each row is rounded before the division by 100, so every part is taken to the cent before
      // the sum. A base of 123.45 at 18 gives 2222.1, rounded to 2222, hence 22.22.
      Owned<TQuery> d = AbreQuery(kSqlIcmsDescontadoTavessa, {{"sequencial_nota_saida", seq_}});
      const double icms = Num(*d, "VALOR_ICMS");
      // Without a positive amount no line is printed and linha_ stays, so the additional
      // observations move up to 59.
      if (icms > 0) {
        rd_.ImpF(linha_, 2, "Valor do ICMS descontado R$ " + FormatFloat("#,###,##0.00", icms),
                 {comp12});
        ++linha_;
      }
      AdicionaisTavessa();
    } else {
      Owned<TQuery> r = AbreQuery(kSqlBaseReduzidaTavessa, {{"sequencial_nota", seq_}});
      // Remembered before the loop, because afterwards the query stands at its end whether or not
      // it had rows.
      const bool reduzida = !r->Eof();
      for (; !r->Eof(); r->Next(), ++linha_) {
        rd_.ImpF(linha_, 2, Um(*r, "OBSERVACAO"), {comp17});
        rd_.ImpF(linha_, 29, Valor(Num(*r, "BASE_CALCULO")), {comp17});
      }
      if (!reduzida) {
        Owned<TQuery> p = AbreQuery(kSqlItensComProdutoTavessa, {{"sequencial_nota", seq_}});
        // For a note that is not a public body's, the additional observations appear only when it
        // has neither reduced bases nor an item with a registered product.
        if (p->Eof()) AdicionaisTavessa();
      }
    }
    Owned<TQuery> o = AbreQuery(kSqlObservacaoGrupoIcmsNotaAvulsa, {{"sequencial_nota", seq_}});
    for (; !o->Eof(); o->Next()) {
      const std::string texto = TextoEmUmaLinha(Um(*o, "OBSERVACAO"));
      for (size_t inicio = 0; inicio < 280; inicio += 70) {
        const std::string parte = Fatia(texto, inicio, 70);
        // An empty slice uses no line, so an observation of 100 characters takes two lines and the
        // next begins right below.
        if (!parte.empty()) rd_.ImpF(linha_++, 2, parte, {comp17});
      }
    }
    const std::string corpo = TextoEmUmaLinha(S("OBSERVACOES_CORPO"));
    // The body observation has two fixed lines of 95 characters and does not touch linha_, so its
    // place does not depend on the block at the foot.
    rd_.ImpF(36, 2, Fatia(corpo, 0, 95), {comp12});
    rd_.ImpF(37, 2, Fatia(corpo, 95, 95), {comp12});
    // Both service amounts are asked only when the note has services. Otherwise their boxes stay
    // blank, as they do on its continued pages.
    if (temServicos_) {
      Owned<TQuery> s = AbreQuery(kSqlTotaisServicoNotaAvulsa, {{"Sequencial", seq_}});
      rd_.Imp(44, 70, Valor(Num(*s, "VALOR_TOTAL_SERVICO")));
      Owned<TQuery> iss = AbreQuery(kSqlValorIssNotaAvulsa, {{"SEQUENCIAL_NOTA_SAIDA", seq_}});
      rd_.Imp(42, 70, Valor(Num(*iss, "VALOR_ISS")));
    }
    Totais(kCaixasTavessa);
    // The stub's name, condensed, ends a blank before the note's value.
    ImpCamposLinha(rd_,
                   {{{69, 24}, Fatia(S("NOME_CLIENTE"), 0, 60), {comp17}},
                    {{69, 57}, RetRec(FormatFloat("#0.00", F("VALOR_TOTAL")), 10)},
                    {{69, 71}, FormatFloat("000000", F("NOTA_SAIDA")), {expandido}}},
                   {}, CorteEstilo::NoPasso);
  }

  // A text in slices of Largura, one a line from the current line on.
  void Fatias(const std::string& texto, size_t largura) {
    // Trimmed here and after each cut, so a line does not begin with the blank on which the last
    // one broke, and a text of blanks prints nothing.
    std::string resto = Trim(texto);
    while (!resto.empty()) {
      rd_.Imp(linha_++, 1, Fatia(resto, 0, largura));
      // Each pass takes largura characters off the text, so the loop ends, provided largura is
      // above zero. Without blanks at the cuts, 320 characters at 150 give lines of 150, 150 and
      // 20. The number of lines has no bound.
      resto = Trim(Fatia(resto, largura, std::string::npos));
    }
  }

  void FechamentoPirulan() {
    // Begins on the line the item area left, without a line of its own, and must come before
    // linha_ is set to another place further down.
    Fatias(TextoEmUmaLinha(S("OBSERVACOES_CORPO")), 150);
    Owned<TQuery> o = AbreQuery(ComEtiqueta(kSqlObservacaoGrupoIcmsNotaAvulsa, "/*PRG#7962*/"),
                                {{"sequencial_nota", seq_}});
    for (; !o->Eof(); o->Next()) Fatias(TextoEmUmaLinha(Um(*o, "OBSERVACAO")), 145);
    Totais(kCaixasPirulan);
    linha_ = 81;
    if (!n_->FieldByName("OBSERVACOES_ADICIONAIS")->IsNull()) {
      ++linha_;
      const std::string texto = TextoEmUmaLinha(S("OBSERVACOES_ADICIONAIS"));
      // Two fixed lines of 60 characters. A text of 60 or fewer leaves the second untouched, and
      // one of 100 puts its last 40 there.
      rd_.Imp(82, 26, Fatia(texto, 0, 60));
      if (TamanhoTexto(texto) > 60) rd_.Imp(83, 26, Fatia(texto, 60, 60));
    }
    Canhoto();
  }

  TComponent* owner_;
  // Declared before cabecalho_ on purpose: members are initialised in the order of declaration,
  // and the choice of header reads this one. Swapping the two lines would make it read a value not
  // yet set.
  const bool tavessa_;
  const CabecalhoNotaAvulsa cabecalho_;
  TQuery* n_ = nullptr;
  Variant seq_;
};

}  // namespace

// The object lives for this one call, so no note, number or line is carried from one job to the
// next.
void ImprimeFormularioTavessa(TComponent* Owner, TRDprint& RD, FolhaTavessa Folha) {
  Tavessa(Owner, RD, Folha).Imprime();
}

}  // namespace vorta
