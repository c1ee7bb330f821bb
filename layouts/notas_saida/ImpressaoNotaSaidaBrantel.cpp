/*
 * Prints outgoing invoices at positions taken from a TFormularioBrantel, one print job per note.
 * ImprimeNotasBrantel builds one TImpressaoBrantel, whose ImprimeNota runs the steps in a fixed
 * order: header, item rows, observations, totals, the block for a client in Brazil or abroad, the
 * closing lines and the mark as printed. The steps share the current line linha_ and the sheet
 * counters; ImprimeItensBrantel works the counters out and later steps read them, so the items
 * must come first. After an item row QuebraPagina closes a full sheet and carries the running
 * total to the next.
 */
#include "layouts/notas_saida/ImpressaoNotaSaidaBrantel.h"

#include <algorithm>
#include <string>
#include <vector>

#include "frame/RotinasBD.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasNumeros.h"
#include "frame/RotinasTexto.h"
#include "invoicing/U_Nota_Faturada.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

namespace {

// The statements carry the Brantel form's tag; a sister form swaps it for
// its own.
const char* const kTagBrantel = "/*PRG#6197*/";

// DISTINCT works on the pair of code and NCM: a pair shared by several products comes back once,
// while one NCM under two codes comes back twice.
const char* const kClassificacoes = R"sql(
 SELECT /*PRG#6197*/ DISTINCT CF.Codigo_Classificacao Codigo_Classificacao, 
        CF.CODIGO_NCM Classificacao_Fiscal 
   FROM Vorta_Fis.Classificacao_Fiscal CF, 
        VORTA_VEN.PRODUTO P, 
        VORTA_VEN.ITEM_SAIDA_PRODUTO NS 
  WHERE CF.Id_Classificacao_Fiscal          = P.Id_Classificacao_Fiscal 
    AND P.Sequencial_Produto                = NS.Sequencial_Produto 
    AND NS.SEQUENCIAL_NOTA_SAIDA            = :SEQ_NOTA 
)sql";

// REPLACE runs inside SUBSTR here, so carriage returns are gone before the 85 characters are
// counted. In the two ICMS observation statements below a carriage return uses up one of the 150.
const char* const kObservacaoCorpo = R"sql(
SELECT /*PRG#6197*/ SUBSTR(REPLACE(PEDIDO.OBSERVACAO_CORPO_NOTA,CHR(13),''),1,85) OBSERVACAO   FROM VORTA_VEN.PEDIDO                                                 , VORTA_MAT.NOTA_SAIDA                                         WHERE NOTA_SAIDA.SEQUENCIAL_PEDIDO = PEDIDO.SEQUENCIAL_PEDIDO        AND NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA = :Sequencial_Nota_Saida   
)sql";

const char* const kObservacaoCorpoLonga = R"sql(
SELECT /*PRG#6197*/ SUBSTR(REPLACE(PEDIDO.OBSERVACAO_CORPO_NOTA,CHR(13),''),1,140) OBSERVACAO   FROM VORTA_VEN.PEDIDO                                                 , VORTA_MAT.NOTA_SAIDA                                         WHERE NOTA_SAIDA.SEQUENCIAL_PEDIDO = PEDIDO.SEQUENCIAL_PEDIDO        AND NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA = :Sequencial_Nota_Saida   
)sql";

// Only the chemicals company's form asks for these, under its own tag.
// The fiscal observations of the ICMS groups of the note's products for the
// client's state; a group under the special ICMS regime counts only for a
// client under it too. Of the order's client when the shipment is a
// wholesaler's or distributed, else of the note's.
const char* const kObservacoesClienteDoPedido = R"sql(
SELECT /*PRG#6811*/ DISTINCT REPLACE(SUBSTR(ITEM_GRUPO_ICMS.OBSERVACAO,1,150),CHR(13),'') OBSERVACAO
  FROM VORTA_MAT.ESTADO,
       VORTA_VEN.PRODUTO,
       VORTA_FIN.CLIENTE,
       VORTA_VEN.PEDIDO,
       VORTA_MAT.NOTA_SAIDA,
       VORTA_VEN.ITEM_SAIDA_PRODUTO,
       VORTA_VEN.ITEM_GRUPO_ICMS
 WHERE ITEM_SAIDA_PRODUTO.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA
   AND PRODUTO.SEQUENCIAL_PRODUTO = ITEM_SAIDA_PRODUTO.SEQUENCIAL_PRODUTO
   AND NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA = ITEM_SAIDA_PRODUTO.SEQUENCIAL_NOTA_SAIDA
   AND NOTA_SAIDA.SEQUENCIAL_PEDIDO = PEDIDO.SEQUENCIAL_PEDIDO
   AND ESTADO.UF = CLIENTE.UF
   AND ITEM_GRUPO_ICMS.SEQUENCIAL_CATEGORIA_PEDIDO = PEDIDO.SEQUENCIAL_CATEGORIA_PEDIDO
   AND ITEM_GRUPO_ICMS.SEQUENCIAL_GRUPO_ICMS = PRODUTO.SEQUENCIAL_GRUPO_ICMS
   AND CLIENTE.CODIGO_CLIENTE = PEDIDO.CODIGO_CLIENTE
   AND ITEM_GRUPO_ICMS.DESTINO = ESTADO.CODIGO_REGIAO_UF
   AND RTRIM(ITEM_GRUPO_ICMS.OBSERVACAO) IS NOT NULL
   AND (((ITEM_GRUPO_ICMS.REGIME_RICMS_DECRETO_49113 = 1) AND (CLIENTE.REGIME_RICMS_DECRETO_49113 = 1))
            OR (ITEM_GRUPO_ICMS.REGIME_RICMS_DECRETO_49113 = 0))
)sql";

// CLIENTE is matched to NOTA_SAIDA here. The order is still joined, as it supplies the category of
// the ICMS group, so a note without an order gets no rows.
const char* const kObservacoesClienteDaNota = R"sql(
SELECT /*PRG#6811*/ distinct(REPLACE(SUBSTR(ITEM_GRUPO_ICMS.OBSERVACAO,1,150),CHR(13),'')) OBSERVACAO
  FROM VORTA_VEN.ITEM_GRUPO_ICMS,
       VORTA_MAT.ESTADO,
       VORTA_VEN.ITEM_SAIDA_PRODUTO,
       VORTA_MAT.NOTA_SAIDA,
       VORTA_VEN.PEDIDO,
       VORTA_FIN.CLIENTE,
       VORTA_VEN.PRODUTO
 WHERE ITEM_SAIDA_PRODUTO.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA
   AND PRODUTO.SEQUENCIAL_PRODUTO = ITEM_SAIDA_PRODUTO.SEQUENCIAL_PRODUTO
   AND NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA = ITEM_SAIDA_PRODUTO.SEQUENCIAL_NOTA_SAIDA
   AND ESTADO.UF = CLIENTE.UF
   AND ITEM_GRUPO_ICMS.SEQUENCIAL_CATEGORIA_PEDIDO = PEDIDO.SEQUENCIAL_CATEGORIA_PEDIDO
   AND ITEM_GRUPO_ICMS.SEQUENCIAL_GRUPO_ICMS = PRODUTO.SEQUENCIAL_GRUPO_ICMS
   AND CLIENTE.CODIGO_CLIENTE = NOTA_SAIDA.CODIGO_CLIENTE
   AND ITEM_GRUPO_ICMS.DESTINO = ESTADO.CODIGO_REGIAO_UF
   AND NOTA_SAIDA.SEQUENCIAL_PEDIDO = PEDIDO.SEQUENCIAL_PEDIDO
   AND RTRIM(ITEM_GRUPO_ICMS.OBSERVACAO) IS NOT NULL
  AND (((ITEM_GRUPO_ICMS.REGIME_RICMS_DECRETO_49113 = 1) AND (CLIENTE.REGIME_RICMS_DECRETO_49113 = 1))
         OR (ITEM_GRUPO_ICMS.REGIME_RICMS_DECRETO_49113 = 0))
)sql";

// The note's due dates, one row a date in date order; num tells one title
// from several. It counts the note's titles: the highest row number of a
// date's rows would depend on the order the titles are read in, and a note
// whose titles fall on different dates, read in date order, would show its
// first date alone.
const char* const kVencimentos = R"sql(
SELECT /*PRG#6811*/ tr.Data_Vencimento,
       (SELECT COUNT(*) FROM vorta_fin.relacionamento_titulo_receber r2
         WHERE r2.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida) num
  FROM VORTA_MAT.nota_saida ns,
       vorta_fin.titulo_receber tr,
       vorta_fin.relacionamento_titulo_receber rtr
 WHERE ns.CODIGO_EMPRESA               = :codigo_empresa
   AND ns.SEQUENCIAL_NOTA_SAIDA        = :sequencial_nota_saida
   AND ns.SEQUENCIAL_NOTA_SAIDA(+)     = rtr.SEQUENCIAL_NOTA_SAIDA
   AND tr.sequencial_titulo_receber(+) = rtr.sequencial_titulo_receber
   GROUP BY tr.Data_Vencimento
 ORDER BY tr.Data_Vencimento
)sql";

const char* const kTabelaPauta = R"sql(
SELECT /*PRG#6197*/ C.tabela_pauta  
  FROM vorta.config_vorta C
)sql";

// The rate is a column of its own so that the code can format it with three decimals. The join
// yields a row for each container_produto row, and ImprimeDadosExportacao prints the first.
const char* const kCotacao = R"sql(
           SELECT /*PRG#6197*/ 
                  'COTACAO ' || m.descricao || ' R$' desc_cotacao,   
                                   C.valor_taxa_cambio valor_cotacao   
                              FROM vorta_ven.container_produto CP,     
                                   vorta_ven.invoice I,                
                                   vorta_ven.container C,               
                                   vorta_ven.ordem_venda O,             
                                   vorta_fin.indice m                   
                             WHERE CP.id_container       = C.id_container  
                               AND I.id_invoice          = C.id_invoice    
                               AND i.id_ordem_venda      = O.id_ordem_venda 
                               AND o.codigo_moeda        = m.codigo_indice   
                               AND C.sequencial_pedido   = :sequencial_pedido 
)sql";

const char* const kLacreSemNumero = "NUMERO DO LACRE..........:  .";
const char* const kMascaraValorImpressaoNotaSaidaBrantel = "###,###,##0.00";
const char* const kAutorizacao = "EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32";
const char* const kCabecalhoResumoImpressaoNotaSaidaBrantel =
    "Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota";

// Takes up to n characters from position de, counted from 0, and gives an empty string past the
// end, where a bare substr throws for a start beyond the size. With "ABCDE", de 3 and n 10 give
// "DE"; de 7 gives nothing.
std::string Fatia(const std::string& texto, size_t de, size_t n) {
  return de < texto.size() ? texto.substr(de, n) : "";
}

// One object serves the whole run, so ImprimeItensBrantel must reset the counters for each note; a
// carregado_ left at 1 would cut the next note's first sheet by a row.
class TImpressaoBrantel : public TImpressaoNotaSaida {
 public:
  TImpressaoBrantel(TF_Nota_Faturada** Form, const TFormularioBrantel& b)
      : TImpressaoNotaSaida(Form, b.nota), b_(b) {}

  void ExecutaBrantel() {
    if (b_.dialogoImpressora && !Form().PrintDialog1->Execute()) return;
    ExecutaPorNota([this] { ImprimeNota(); });
  }

 private:
  std::string Tag() const { return b_.tag.empty() ? kTagBrantel : b_.tag; }
  // The replacement looks for kTagBrantel, so statements written with another tag pass through as
  // they are.
  std::string Sql(const char* texto) const {
    return b_.tag.empty() ? texto : SubstituiTexto(texto, kTagBrantel, b_.tag);
  }
  Owned<TQuery> Abre(const char* texto, const std::vector<std::pair<std::string, Variant>>& p) {
    return AbreQuery(Sql(texto), p);
  }
  Variant Campo(const char* c) const { return Nota().FieldByName(c)->Value(); }

  void ImprimeCabecalhoNota() override {
    ImprimeNumeroNota();
    ImprimeCabecalhoPadrao();
  }

  // Fills the tax, carrier and volume boxes with asterisks on a sheet that is continued, as their
  // values go on the last one. QuebraPagina calls it before Novapagina, while the full sheet is
  // still the current one.
  void AnulaTotais() override {
    TRDprint& rd = Impressora();
    if (b_.autorizacaoContinua.linha > 0)
      rd.Imp(b_.autorizacaoContinua.linha, b_.autorizacaoContinua.coluna, kAutorizacao);
    for (int c : {12, 44, 80, 110, 138}) {
      rd.Imp(b_.linhaBase1, c, "******");
      rd.Imp(b_.linhaBase2, c, "******");
    }
    const char* const transp1[] = {"****************", "**", "********", "********"};
    const char* const transp2[] = {"****************", "****************", "***", "*********"};
    const char* const volumes[] = {"***", "*****", "*******", "*******"};
    for (int i = 0; i < 4; ++i) {
      rd.Imp(b_.linhaTransp1, b_.estrelasTransp1[i], transp1[i]);
      rd.Imp(b_.linhaTransp2, b_.estrelasTransp2[i], transp2[i]);
      rd.Imp(b_.linhaVolumes, b_.estrelasVolumes[i], volumes[i]);
    }
  }

  // Gets false from QuebraPagina and true from ImprimeFechamento. VALOR_TOTAL is the total of the
  // whole note, so it is the same on every sheet, unlike the running total under the items.
  void ImprimeRodapeNota(bool ultima) {
    TRDprint& rd = Impressora();
    // The cut counts the caption: of the default 60 characters "Cliente: " takes 9 and leaves 51
    // for the name.
    rd.Imp(b_.rodapeCliente.linha, b_.rodapeCliente.coluna,
           ("Cliente: " + Texto("NOME_CLIENTE")).substr(0, b_.larguraRodapeCliente));
    rd.Imp(b_.rodapeTotal.linha, b_.rodapeTotal.coluna,
           std::string(ultima && b_.totalCurtoNaUltima ? "Total: " : "Valor Total: ") +
               FormatFloat(kMascaraValorImpressaoNotaSaidaBrantel, Numero("VALOR_TOTAL")));
    if (!Nota().FieldByName("FILIAL_LOCAL_ENTREGA")->IsNull())
      rd.Imp(b_.rodapeLocal.linha, b_.rodapeLocal.coluna,
             TiraCaracteresEspeciais(
                 ("Local de Entrega: " + Texto("FILIAL_LOCAL_ENTREGA")).substr(0, 70)));
    rd.ImpF(b_.rodapeNumero.linha, b_.rodapeNumero.coluna,
            FormatFloat("000000", Form().numero_nota_inicial), {expandido});
  }

  // The running total goes to the foot of a full sheet and the next sheet
  // starts; a note whose last row fills a sheet still turns to a new one,
  // which holds only what follows the items.
  void QuebraPagina() {
    // A later sheet gives one row to the DE TRANSPORTE line: with linhasPrimeira at 14 the limit
    // is 14 rows, then 13 once carregado_ is 1. A note of up to 14 rows never breaks.
    const int limite = b_.linhasPrimeira - carregado_;
    if (linhasFolha_ < limite || k_ <= b_.linhasPrimeira) return;
    carrega_ = true;
    ++linha_;
    Impressora().Imp(linha_, 28, "A TRANSPORTAR....    " + FormatFloat("##,###,##0.00", total_));
    // Past the sheets the row count foresaw the rows run on below the foot
    // of the same sheet, as the form has always done for such notes.
    if (restantes_ == 0) return;
    ++folha_;
    // Everything for the full sheet has to be printed before Novapagina; what follows lands on the
    // new one. total_ is not reset, as it runs over the whole note.
    AnulaTotais();
    Impressora().Imp(
        b_.folhaContinua.linha, b_.folhaContinua.coluna,
        "Folha " + FormatFloat("00", folha_) + " / " + FormatFloat("00", P_) + " - Continua...");
    ImprimeRodapeNota(false);
    Impressora().Novapagina();
    ImprimeCabecalhoNota();
    linha_ = f_.linhaItens;
    --restantes_;
    linhasFolha_ = 0;
  }

  // Goes through the items twice: first to count the rows, which fixes the number of sheets, then
  // to print them. The null fields tell three kinds of row apart: a product, a plain description
  // and a body text.
  void ImprimeItensBrantel() {
    TQuery& item = AbreItens();
    // A seal row that carries only the placeholder "." has no seal to show.
    auto lacreSemNumero = [&] {
      return b_.omiteLacreSemNumero && item.FieldByName("DESCRICAO")->AsString() == kLacreSemNumero;
    };
    // Seal rows left out of the print are left out of the count too, or the number of sheets would
    // rest on rows that take no space.
    k_ = 0;
    for (item.First(); !item.Eof(); item.Next())
      if (!lacreSemNumero()) ++k_;
    item.First();
    // Rounds up: 30 rows at 14 a sheet give (30 + 13) / 14 = 3, filled with 14, 13 and 3 rows. No
    // rows give 0, hence the later tests P_ <= 1 and P_ > 1. linhasPrimeira is a divisor and must
    // be above 0.
    P_ = restantes_ = (k_ + b_.linhasPrimeira - 1) / b_.linhasPrimeira;
    linha_ = f_.linhaItens;
    carrega_ = false;
    linhasFolha_ = 0;
    total_ = 0;
    carregado_ = 0;
    folha_ = 0;
    TRDprint& rd = Impressora();
    auto numero = [&](const char* c) { return item.FieldByName(c)->AsFloat(); };
    auto texto = [&](const char* c) { return item.FieldByName(c)->AsString(); };
    for (; !item.Eof(); item.Next()) {
      if (lacreSemNumero()) continue;
      ++linha_;
      // After a sheet of rows without value there is nothing to carry: carrega_ stays true and the
      // test is made again at the next row.
      if (carrega_ && Centavos(total_) > 0) {
        rd.Imp(
            linha_, 10,
            "DE TRANSPORTE .....  " + FormatFloat(kMascaraValorImpressaoNotaSaidaBrantel, total_));
        carregado_ = 1;
        carrega_ = false;
        ++linha_;
      }
      // Counts item rows, not printed lines: a body text of several lines counts as one, and the
      // carried line is allowed for through carregado_.
      ++linhasFolha_;
      if (!item.FieldByName("CODIGO_PRODUTO")->IsNull()) {
        rd.Imp(linha_, f_.colCodigo, RetRec(FormatFloat("#######", numero("CODIGO_PRODUTO")), 7));
        rd.Imp(linha_, f_.colDescricao, texto("DESCRICAO").substr(0, 40));
        if (b_.colPesoItem)
          rd.Imp(linha_, b_.colPesoItem,
                 RetRec(FormatFloat("#####.00", numero("PESO_LIQUIDO")), 7));
        rd.Imp(linha_, f_.colClassificacao, texto("CODIGO_CLASSIFICACAO").substr(0, 4));
        rd.Imp(linha_, f_.colSituacao, texto("CODIGO_SITUACAO_TRIBUTARIA"));
        rd.Imp(linha_, f_.colUnidade, texto("CODIGO_UNIDADE_MEDIDA").substr(0, 3));
        if (numero("QUANTIDADE") != 0)
          rd.Imp(linha_, f_.colQuantidade, RetRec(FormatFloat("00#.###", numero("QUANTIDADE")), 7));
        rd.Imp(linha_, f_.colUnitario,
               RetRec(FormatFloat(kMascaraValorImpressaoNotaSaidaBrantel, numero("VALOR_UNITARIO")),
                      10));
        rd.Imp(
            linha_, f_.colTotal,
            RetRec(FormatFloat(kMascaraValorImpressaoNotaSaidaBrantel, numero("TOTAL_ITEM")), 10));
        rd.Imp(linha_, f_.colIcms, FormatFloat(b_.mascaraIcmsItem, numero("ALIQUOTA_ICMS")));
        if (b_.colAliquotaIpi) {
          rd.Imp(linha_, b_.colAliquotaIpi, FormatFloat("#0", numero("ALIQUOTA_IPI")));
          rd.Imp(linha_, b_.colValorIpi,
                 FormatFloat(kMascaraValorImpressaoNotaSaidaBrantel, numero("VALOR_IPI")));
        }
      } else if (item.FieldByName("OBSERVACAO_CORPO")->IsNull()) {
        rd.Imp(linha_, 12, texto("DESCRICAO").substr(0, 40));
        if (numero("TOTAL_ITEM") > 0)
          rd.Imp(linha_, 120,
                 RetRec(FormatFloat(kMascaraValorImpressaoNotaSaidaBrantel, numero("TOTAL_ITEM")),
                        10));
      } else {
        ImprimeLinhasTexto(texto("OBSERVACAO_CORPO"), linha_);
      }
      // Added before the break is tested, so that the total at the foot includes the row just
      // printed.
      total_ += numero("TOTAL_ITEM");
      QuebraPagina();
    }
    ++linha_;
  }

  // Joins the codes on the line after the last item: 1111 and 2222 give "NCM: 1111 / 2222". With
  // no classification the caption stands alone.
  void ImprimeNcm(TQuery& classificacoes) {
    std::string ncm;
    for (classificacoes.First(); !classificacoes.Eof(); classificacoes.Next())
      ncm += (ncm.empty() ? "" : " / ") +
             classificacoes.FieldByName("Classificacao_Fiscal")->AsString();
    Impressora().Imp(linha_, 2, "NCM: " + ncm);
  }

  // Cuts the text, joined into one line, by the start, length and column of each entry in
  // b_.fatias. With slices of 50 from 0 and from 50, a text of 60 characters prints 50 and then
  // 10. An empty slice takes no line, and text beyond the last slice is not printed.
  void Fatiado(const std::string& texto) {
    if (b_.fatias.empty()) return ImprimeTextoFatiado(texto, linha_);
    const std::string uma = TextoEmUmaLinha(texto);
    for (const TFormularioBrantel::TFatia& f : b_.fatias) {
      const std::string parte = Fatia(uma, f.inicio, f.tamanho);
      if (parte.empty()) continue;
      Impressora().Imp(linha_, f.coluna, parte);
      ++linha_;
    }
  }

  // Puts its own statement into the form's Q_Observacao and returns that query open. A count above
  // zero in either check query selects the order's client; a check query that is null, closed or
  // empty counts as 0.
  TQuery& AbreObservacoesProprias() {
    TF_Nota_Faturada& form = Form();
    auto quantidade = [](TQuery* q, const char* campo) {
      return q && q->Active() && !q->IsEmpty() ? q->FieldByName(campo)->AsFloat() : 0.0;
    };
    TQuery* q = form.Q_Observacao;
    q->Close();
    q->SQL.Clear();
    const bool doPedido = quantidade(form.Q_VerificaVazodazo, "quantidade") > 0 ||
                          quantidade(form.Q_VerificaDistribuicao, "Quantidade") > 0;
    q->SQL.SetText(Sql(doPedido ? kObservacoesClienteDoPedido : kObservacoesClienteDaNota));
    q->ParamByName("sequencial_nota_saida").SetValue(Campo("SEQUENCIAL_NOTA_SAIDA"));
    q->Open();
    return *q;
  }

  // The ICMS observations start at linhaObservacoes, wherever the items ended. Unless
  // observacoesSempre is set, they are skipped when the product total equals the ICMS base.
  void ImprimeObservacoesBrantel() {
    linha_ = b_.linhaObservacoes;
    TQuery& q = b_.observacoesProprias ? AbreObservacoesProprias() : AbreObservacoes();
    if (b_.observacoesSempre || Numero("TOTAL_PRODUTOS") != Numero("BASE_ICMS"))
      for (q.First(); !q.Eof(); q.Next()) Fatiado(q.FieldByName("OBSERVACAO")->AsString());
    // The order's own remark is a courtesy: a note is not held back by it.
    try {
      // Only a width of exactly 140 picks the long statement; 100 would still read 85 characters.
      auto corpo = Abre(b_.larguraObservacaoCorpo == 140 ? kObservacaoCorpoLonga : kObservacaoCorpo,
                        {{"Sequencial_Nota_Saida", Campo("SEQUENCIAL_NOTA_SAIDA")}});
      if (!corpo->IsEmpty()) {
        linha_ = b_.linhaObservacaoCorpo;
        for (corpo->First(); !corpo->Eof(); corpo->Next())
          Fatiado(corpo->FieldByName("OBSERVACAO")->AsString());
      }
    } catch (const Exception&) {
    }
  }

  // num holds the title count on every row, so the first row is enough to choose the form of the
  // text. One title prints its date after the caption; several put " / " before each date. The
  // caption takes 17 of the 60 characters, which leaves room for three dates of 10 with their
  // separators.
  void ImprimeVencimentos() {
    auto q = Abre(kVencimentos, {{"sequencial_nota_saida", Campo("SEQUENCIAL_NOTA_SAIDA")},
                                 {"codigo_empresa", Campo("CODIGO_EMPRESA")}});
    std::string texto = "Data Vencimento: ";
    q->First();
    const double num = q->IsEmpty() ? 0 : q->FieldByName("num")->AsFloat();
    if (num <= 1) {
      if (!q->IsEmpty()) texto += q->FieldByName("Data_Vencimento")->AsString();
    } else {
      for (; !q->Eof(); q->Next()) texto += " / " + q->FieldByName("Data_Vencimento")->AsString();
    }
    Impressora().Imp(b_.linhaVencimentos, 5, texto.substr(0, 60));
  }

  void ImprimeTotais() {
    TRDprint& rd = Impressora();
    if (!Nota().FieldByName("OBSERVACOES")->IsNull()) rd.Imp(38, 40, Texto("OBSERVACOES"));
    ImprimeCalculoImposto();
    ImprimeTransportador();
  }

  void ImprimeTransportador() override {
    TRDprint& rd = Impressora();
    auto imp = [&](const TPosicao& p, const std::string& t) { rd.Imp(p.linha, p.coluna, t); };
    ImprimeLinhasTransportadora();
    if (Numero("QUANTIDADE_VOLUMES") != 0) imp(f_.volumes, Texto("QUANTIDADE_VOLUMES"));
    imp(f_.especie, Texto("ESPECIE_VOLUMES"));
    // The brand means nothing on a sample or a remittance note.
    const std::string especie = Texto("ESPECIE");
    const double categoria = Numero("CATEGORIA_PEDIDO_NOTA");
    if (especie != "NS" && especie != "NA" && categoria != 99 && categoria != 150)
      imp(f_.marca, Texto("MARCA"));
    imp(f_.pesoBruto, FormatFloat("###.00", Numero("PESO_BRUTO")));
    imp(f_.pesoLiquido, FormatFloat("###.00", Numero("PESO_LIQUIDO")));
    imp(f_.pedido, "Pedido No. - " + Texto("NUMERO_PEDIDO"));
  }

  // Prints nothing when the parameters hold a PERCENTUAL_BASE other than 0; an empty Q_Parametros
  // lets it print. After printing, linha_ stands on the last summary row, or on the heading if
  // there is none, and ImprimePautaFiscalBrantel reads that position.
  void ImprimeResumoIcmsBrantel() {
    TF_Nota_Faturada& form = Form();
    TQuery* parametros = form.Q_Parametros;
    if (!parametros->IsEmpty() && parametros->FieldByName("PERCENTUAL_BASE")->AsFloat() != 0)
      return;
    TRDprint& rd = Impressora();
    rd.Imp(b_.linhaResumo, b_.colResumo, kCabecalhoResumoImpressaoNotaSaidaBrantel);
    linha_ = b_.linhaResumo;
    TQuery* q = form.Q_Resumo;
    q->Close();
    q->ParamByName("Sequencial_nota_saida").SetValue(Campo("SEQUENCIAL_NOTA_SAIDA"));
    q->Open();
    auto valor = [&](const char* c) {
      return AlinhaDireita(FormatFloat("#,###,##0.00", q->FieldByName(c)->AsFloat()), 12);
    };
    for (q->First(); !q->Eof(); q->Next()) {
      ++linha_;
      rd.Imp(linha_, 2, AlinhaDireita(q->FieldByName("CODIGO_NATUREZA_OPERACAO")->AsString(), 7));
      rd.Imp(linha_, 11, valor("BASE_CALCULO"));
      rd.Imp(linha_, 24, AlinhaEsquerda(q->FieldByName("OBSERVACAO")->AsString(), 22));
      rd.Imp(linha_, 49, valor("IMPOSTO_DEBITADO"));
      rd.Imp(linha_, 66, FormatFloat("##0.00", q->FieldByName("ALIQUOTA")->AsFloat()));
    }
  }

  // The ICMS due on the gap between the fiscal reference price and the
  // price the product was sold at.
  void ImprimePautaFiscalBrantel() {
    const int H = linha_ == b_.linhaPauta ? b_.linhaPauta + 1 : b_.linhaPauta;
    linha_ = H;
    auto tabela = Abre(kTabelaPauta, {});
    const Variant pauta =
        tabela->IsEmpty() ? Variant() : tabela->FieldByName("tabela_pauta")->Value();
    // A note of several sheets gives up the last line. With the defaults ImprimeFechamento prints
    // the sheet line on 56, so the prices stop at 55.
    const int ultima = P_ <= 1 ? b_.ultimaPauta : b_.ultimaPauta - 1;
    TF_Nota_Faturada& form = Form();
    TQuery* itens = form.Q_Item_Nota;
    TQuery* reducao = form.Q_VerificaReducao;
    TQuery* preco = form.Q_VerificaPauta;
    TRDprint& rd = Impressora();
    for (itens->First(); !itens->Eof(); itens->Next()) {
      const Variant produto = itens->FieldByName("SEQUENCIAL_PRODUTO")->Value();
      reducao->Close();
      reducao->ParamByName("Sequencial_Produto").SetValue(produto);
      reducao->ParamByName("Sequencial_Pedido").SetValue(Campo("SEQUENCIAL_PEDIDO"));
      reducao->Open();
      preco->Close();
      preco->ParamByName("Sequencial_Produto").SetValue(produto);
      preco->ParamByName("Sequencial_Tabela_Preco").SetValue(pauta);
      preco->Open();
      if (preco->IsEmpty()) continue;
      const double valor = preco->FieldByName("PRECO")->AsFloat();
      if (valor <= itens->FieldByName("VALOR_UNITARIO")->AsFloat() || linha_ >= ultima) continue;
      ++linha_;
      // A weight of 100 at a reference price of 12.00 against an item total of 1000.00 leaves a
      // gap of 200.00. A reduction of 25 makes the base 150.00, and a rate of 18 gives 27.00 of
      // ICMS.
      const double diferenca = itens->FieldByName("PESO_LIQUIDO")->AsFloat() * valor -
                               itens->FieldByName("TOTAL_ITEM")->AsFloat();
      // Reduction and rate apply as a pair: if either is null, or no row comes back, both stay 0,
      // so the base is the whole gap and the ICMS is zero.
      double r = 0, a = 0;
      if (!reducao->IsEmpty() && !reducao->FieldByName("reducao")->IsNull() &&
          !reducao->FieldByName("aliquota")->IsNull()) {
        r = reducao->FieldByName("reducao")->AsFloat() / 100;
        a = reducao->FieldByName("aliquota")->AsFloat() / 100;
      }
      const double base = diferenca - diferenca * r;
      // Goes out with the first product that qualifies, so a note with none shows no heading.
      if (linha_ == H + 1) rd.Imp(H, 2, "Pauta Fiscal:   Produto   Base Calculo   ICMS");
      rd.Imp(linha_, 16, AlinhaDireita(itens->FieldByName("CODIGO_PRODUTO")->AsString(), 7));
      rd.Imp(linha_, 28, AlinhaDireita(FormatFloat("#,###,##0.00", base), 12));
      // The ICMS box starts inside the base's: the amount goes to the right
      // of its box without blanks in front, so that it leaves the base whole.
      const std::string icms = FormatFloat("#,###,##0.00", base * a);
      rd.Imp(linha_, 35 + std::max(0, 12 - static_cast<int>(icms.size())), icms);
    }
    if (b_.linhaVencimentos) ImprimeVencimentos();
    linha_ = b_.linhaFimBrasil;
  }

  void ImprimeDadosExportacao() {
    TRDprint& rd = Impressora();
    linha_ = b_.linhaExportacao;
    rd.Imp(b_.linhaExportacao - 1, 60, NumeroContrato(Tag()));
    const std::string texto = ObservacaoPedido(Tag());
    if (!texto.empty()) {
      for (int n = 0; n < b_.fatiasExportacao; ++n) {
        // Stops before an empty slice: a text of 100 characters prints 73 and 27, and at n = 2 the
        // test 100 <= 146 ends the loop.
        if (n > 0 && texto.size() <= static_cast<size_t>(73 * n)) break;
        rd.Imp(b_.linhaExportacao + n, 2, Fatia(texto, 73 * n, 73));
      }
    }
    auto cotacao = Abre(kCotacao, {{"sequencial_pedido", Campo("SEQUENCIAL_PEDIDO")}});
    if (!cotacao->IsEmpty())
      rd.Imp(b_.linhaCotacao, 2,
             cotacao->FieldByName("desc_cotacao")->AsString() +
                 FormatFloat("###,###,##0.000", cotacao->FieldByName("valor_cotacao")->AsFloat()));
    linha_ = b_.linhaFimExterior;
  }

  // Runs after linha_ was set to linhaFimBrasil or linhaFimExterior; a zero in folhaFinal.linha or
  // baseClassificacoes stands for that line.
  void ImprimeFechamento() {
    if (P_ > 1)
      Impressora().Imp(b_.folhaFinal.linha ? b_.folhaFinal.linha : linha_, b_.folhaFinal.coluna,
                       "Folha " + FormatFloat("00", P_) + " / " + FormatFloat("00", P_));
    TClassificacoesFiscais c;
    c.tag = Tag();
    c.base = b_.baseClassificacoes ? b_.baseClassificacoes : linha_;
    c.colunas[0] = b_.colunaClassificacoes;
    c.colunas[1] = 18;
    c.colunas[2] = 34;
    c.colunas[3] = 50;
    ImprimeClassificacoesFiscais(c);
    ImprimeRodapeNota(true);
  }

  // Without a registered series the user is warned and Abort leaves before the note is marked, and
  // so before FechaTrabalhoNota.
  void MarcaNotaBrantel() {
    const TSerieEmpresa empresa = SerieDaEmpresa(Tag());
    if (!empresa.cadastrada) {
      MessageDlg(
          "É necessário informar a Série no Cadastro de Parâmetros de Vendas, na aba "
          "Faturamento, para a empresa " +
              FormatFloat("0", Numero("CODIGO_EMPRESA")) + ".",
          mtWarning, {mbOK});
      Abort();
    }
    MarcaImpressaComSerie(Tag(), empresa.serie);
  }

  void ImprimeNota() {
    if (b_.portaPorFaturamento) DefinePortaImpressora(Tag());
    Impressora().Abrir();
    // A cancelled set-up ends the print before the note is marked.
    if (b_.setup && !Impressora().Setup()) {
      Impressora().Descartar();
      Abort();
    }
    // Set before the first sheet goes out, because each footer prints this number.
    Form().numero_nota_inicial = Numero("NOTA_SAIDA");
    ImprimeCabecalhoNota();
    TQuery* parametros = Form().Q_Parametros;
    // Printed here and not in ImprimeCabecalhoNota, which QuebraPagina repeats, so the seal line
    // stays on the first sheet.
    if (b_.selo.linha > 0 && parametros && parametros->Active() && !parametros->IsEmpty() &&
        parametros->FieldByName("utiliza_selo_fiscal")->AsFloat() == 1)
      Impressora().Imp(b_.selo.linha, b_.selo.coluna,
                       "ESTA NF ACOMPANHA SELO FISCAL N. " + Texto("SELO_FISCAL"));
    auto classificacoes = Abre(kClassificacoes, {{"SEQ_NOTA", Campo("SEQUENCIAL_NOTA_SAIDA")}});
    ImprimeItensBrantel();
    ImprimeNcm(*classificacoes);
    ImprimeObservacoesBrantel();
    // P_ is known only once the items are printed. This text goes on the last sheet; the continued
    // ones get theirs from AnulaTotais.
    if (P_ > 1 && b_.autorizacaoNaUltima)
      Impressora().Imp(b_.autorizacao.linha, b_.autorizacao.coluna, kAutorizacao);
    ImprimeTotais();
    if (!Texto("UF_CLIENTE").empty()) {
      ImprimeResumoIcmsBrantel();
      ImprimePautaFiscalBrantel();
    } else {
      ImprimeDadosExportacao();
    }
    ImprimeFechamento();
    // Marked after its last line was sent to the job, so an exception in an earlier step leaves
    // the note unmarked.
    MarcaNotaBrantel();
    FechaTrabalhoNota();
  }

  // A reference, not a copy: the layout must outlive the object. ImprimeNotasBrantel builds and
  // runs it in one statement.
  const TFormularioBrantel& b_;
  // k_ is the number of item rows, P_ the sheets worked out from it, restantes_ the page turns
  // still to come, folha_ the sheets already closed, linhasFolha_ the rows on the current sheet,
  // and carregado_ is 1 once a carried total was printed.
  int k_ = 0, P_ = 0, restantes_ = 0, folha_ = 0, linhasFolha_ = 0, carregado_ = 0;
  bool carrega_ = false;
  double total_ = 0;
};

}  // namespace

void ImprimeNotasBrantel(TF_Nota_Faturada** Form, const TFormularioBrantel& formulario) {
  TImpressaoBrantel(Form, formulario).ExecutaBrantel();
}

}  // namespace vorta
