/*
 * Prints notes that carry products, services or both on one form with two item areas. Imprime
 * opens the printer and walks the notes; for each one Nota loads the items, then writes heading,
 * instalments, areas, totals and footer in turn. The base class DuasAreasNotaAvulsa runs the areas
 * and calls back the overrides for columns, discounts, continued headings and cancelled pages. The
 * parts share the current note's row, key, document and kind, which Nota sets before anything
 * prints. A note not yet marked as printed is marked right after its printing.
 */
#include "layouts/avulsas/U_Impressao_Nota_Avulsa_Jolvent.h"

#include <string>

#include "frame/RotinasBD.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasTexto.h"
#include "layouts/CamposLinha.h"
#include "layouts/avulsas/DuasAreasNotaAvulsa.h"
#include "layouts/avulsas/NotaAvulsaLayout.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"
#include "platform/report/RDprint.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

namespace {

const char* const kValorJolvent = "###,###,##0.00";

// Items in the order they were entered, by number (their text form would put
// item 10 before item 9), the note's discounts after them.
const char* const kSqlProdutosJolvent = R"sql(
SELECT TO_CHAR(NS.SEQUENCIAL_ITEM_NOTA_SERVICO) SEQUENCIAL_ITEM_NOTA_SERVICO, 'I' TIPO,
       NS.CODIGO_PRODUTO, LTRIM(NS.DESCRICAO) DESCRICAO,
       DECODE(NS.CODIGO_UNIDADE_MEDIDA, '0', 0, NS.QUANTIDADE) QUANTIDADE,
       DECODE(NS.CODIGO_UNIDADE_MEDIDA, '0', 0, NS.VALOR_UNITARIO) VALOR_UNITARIO,
       NS.PESO, NS.VALOR_TOTAL, NS.INSS, NS.IRRF, NS.ISS, NS.IPI, NS.ICMS,
       NS.CODIGO_SITUACAO_TRIBUTARIA, NS.CODIGO_UNIDADE_MEDIDA,
       NS.SEQUENCIAL_ITEM_NOTA_SERVICO ORDEM
  FROM VORTA_MAT.ITEM_NOTA_SERVICO NS
 WHERE NS.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA
  AND TIPO = 'P' 
  UNION ALL 
SELECT DISTINCT '' SEQUENCIAL_ITEM_NOTA_SERVICO, 'D' TIPO, '' CODIGO_PRODUTO,
       DECODE(D.TIPO, 'PR', 'DESCONTO PROMOCIONAL', 'ES', '(#) DESCONTO ESPECIAL', 'CO', 'DESCONTO CONCEDIDO', 'TR', 'DESCONTO PROMOCIONAL **' ,'' ) DESCRICAO,
       0 QUANTIDADE, D.PERCENTUAL VALOR_UNITARIO, 0 PESO, D.VALOR VALOR_TOTAL, 0 INSS, 0 IRRF,
       0 ISS, 0 IPI, 0 ICMS, '' CODIGO_SITUACAO_TRIBUTARIA, '' CODIGO_UNIDADE_MEDIDA, NULL ORDEM
  FROM VORTA_MAT.NOTA_SAIDA_DESCONTO D, VORTA_MAT.ITEM_NOTA_SERVICO I
 WHERE D.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA
   AND I.SEQUENCIAL_NOTA_SAIDA = D.SEQUENCIAL_NOTA_SAIDA
   AND I.TIPO = 'P' 
ORDER BY ORDEM
)sql";

// The services' counterpart of the products query. A unit code of '0' zeroes the quantity but
// leaves the unit price, where the products query zeroes both. The discount half joins the items
// only to require a service on the note, and DISTINCT folds the repeats: one discount beside three
// services gives one row, not three. Its null ORDEM sorts last in Oracle, after the items.
const char* const kSqlServicosJolvent = R"sql(
SELECT TO_CHAR(NS.SEQUENCIAL_ITEM_NOTA_SERVICO) SEQUENCIAL_ITEM_NOTA_SERVICO, 'I' TIPO,
       NS.CODIGO_PRODUTO, NS.DESCRICAO,
       DECODE(NS.CODIGO_UNIDADE_MEDIDA, '0', 0, NS.QUANTIDADE) QUANTIDADE,
       NS.VALOR_UNITARIO VALOR_UNITARIO,
       NS.PESO, NS.VALOR_TOTAL, NS.INSS, NS.IRRF, NS.ISS, NS.IPI, NS.ICMS,
       NS.SEQUENCIAL_ITEM_NOTA_SERVICO ORDEM
  FROM VORTA_MAT.ITEM_NOTA_SERVICO NS
 WHERE NS.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA
  AND TIPO = 'S' 
  UNION ALL 
SELECT DISTINCT '' SEQUENCIAL_ITEM_NOTA_SERVICO, 'D' TIPO, '' CODIGO_PRODUTO,
       DECODE(D.TIPO, 'PR', 'DESCONTO PROMOCIONAL', 'ES', '(#) DESCONTO ESPECIAL', 'CO', 'DESCONTO CONCEDIDO', 'TR', 'DESCONTO PROMOCIONAL **' ,'' ) DESCRICAO,
       0 QUANTIDADE, D.PERCENTUAL VALOR_UNITARIO, 0 PESO, D.VALOR VALOR_TOTAL, 0 INSS, 0 IRRF,
       0 ISS, 0 IPI, 0 ICMS, NULL ORDEM
  FROM VORTA_MAT.NOTA_SAIDA_DESCONTO D, VORTA_MAT.ITEM_NOTA_SERVICO I
 WHERE D.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA
   AND I.SEQUENCIAL_NOTA_SAIDA = D.SEQUENCIAL_NOTA_SAIDA
   AND I.TIPO = 'S' 
ORDER BY ORDEM
)sql";

// The due date leads the order, so the six instalments the form has room for are the earliest
// ones.
const char* const kSqlParcelasJolvent = R"sql(
 SELECT  T.SEQUENCIAL_TITULO_RECEBER,  T.NUMERO_TITULO,   T.DATA_VENCIMENTO,  T.VALOR
  FROM VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER R, VORTA_FIN.TITULO_RECEBER T
 WHERE R.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA
   AND T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER
 ORDER BY T.DATA_VENCIMENTO, T.NUMERO_TITULO  
)sql";

// The texts follow the note's category, not its products; the item join only requires that the
// note has an item, and DISTINCT removes the repeats it causes.
const char* const kSqlGruposJolvent = R"sql(
SELECT DISTINCT ig.observacao observacao
  FROM vorta_ven.item_grupo_icms ig, vorta_mat.item_nota_servico i, vorta_mat.nota_saida n
 WHERE n.sequencial_nota_saida = :p_sequencial_nota_saida
   AND i.sequencial_nota_saida = n.sequencial_nota_saida
   AND ig.sequencial_categoria_pedido = n.sequencial_categoria_pedido
)sql";

// Texts are matched on both the operation nature and the tax type of the note's tax rows; DISTINCT
// keeps a text from repeating when several rows share them.
const char* const kSqlObservacaoImpostoJolvent = R"sql(
SELECT DISTINCT o.sequencial_natureza_operacao, o.observacao
  FROM vorta_mat.observacao_imposto o, vorta_fis.tributacao_saida trib
 WHERE o.sequencial_natureza_operacao = trib.codigo_natureza_operacao
   AND o.codigo_tipo_imposto = trib.codigo_tipo_imposto
   AND trib.sequencial_nota_saida = :sequencial_nota_saida
)sql";

// The note takes the number it was printed under; the company's sequence
// is left as it is.
const char* const kSqlMarcaJolvent = R"sql(
BEGIN
  UPDATE VORTA_MAT.NOTA_SAIDA
        SET SITUACAO = 'I', 
        NOTA_SAIDA = :nota 
   WHERE SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida;
  UPDATE VORTA_FIN.TITULO_RECEBER T
     SET T.NUMERO_TITULO = TO_CHAR(:nota) ||
         DECODE(VORTA.POS('-', T.NUMERO_TITULO), 0, NULL,
                SUBSTR(T.NUMERO_TITULO, VORTA.POS('-', T.NUMERO_TITULO)))
   WHERE T.SEQUENCIAL_TITULO_RECEBER IN
         (SELECT R.SEQUENCIAL_TITULO_RECEBER
            FROM VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER R
           WHERE R.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida);
END;
)sql";

// The frame's note query with the client's name alone and the note's
// payment condition and collection kind.
std::string SqlNotasJolvent() {
  // The outer joins keep a note without payment condition or collection kind in the list, with
  // those descriptions null. Parcelas reads DESCRICAO_PAGAMENTO, so the alias must stay.
  return CabecalhoNotaAvulsaCom(
      {{"E.CODIGO_ENTIDADE || ' - ' || E.NOME NOME_CLIENTE", "E.NOME NOME_CLIENTE"},
       {"\n  FROM VORTA_MAT.NOTA_SAIDA,",
        ",\n       CPG.DESCRICAO DESCRICAO_PAGAMENTO, EC.DESCRICAO DESCRICAO_ESPECIE_COBRANCA"
        "\n  FROM VORTA_MAT.NOTA_SAIDA,"},
       {"VORTA_FIN.CIDADE C\n",
        "VORTA_FIN.CIDADE C, VORTA_VEN.CONDICAO_PAGAMENTO CPG, VORTA_FIN.ESPECIE_COBRANCA EC\n"}},
      "\n   AND CPG.SEQUENCIAL_CONDICAO_PAGAMENTO (+) = NOTA_SAIDA.SEQUENCIAL_CONDICAO_PAGAMENTO"
      "\n   AND EC.ID_ESPECIE_COBRANCA (+) = NOTA_SAIDA.ID_ESPECIE_COBRANCA");
}

// Pads to the width and never cuts: "D" puts the blanks on the left, any other side on the right.
// Five characters in a width of 10 get five blanks.
std::string AlinhaTexto(const std::string& Texto, int Tamanho, const std::string& Lado) {
  // The length is cast to int so that a text longer than the width gives a negative number, caught
  // below, instead of a huge unsigned one.
  const int falta = Tamanho - static_cast<int>(TamanhoTexto(Texto));
  if (falta <= 0) return Texto;
  return Lado == "D" ? std::string(falta, ' ') + Texto : Texto + std::string(falta, ' ');
}

std::string DireitaJolvent(const std::string& Texto, int Tamanho) {
  return AlinhaTexto(Texto, Tamanho, "D");
}

// Linha moves on only for a printed slice, so consecutive texts stack without gaps and an empty
// one takes no line. A text of 100 characters prints as 46, 46 and 8 and leaves Linha three
// further on; the slices reach 209 characters in all.
void ImprimeObservacaoFatiada(const std::string& Texto, int& Linha, TRDprint& RD) {
  const std::string t = TextoEmUmaLinha(Texto);
  const size_t fatias[][2] = {{0, 46}, {46, 46}, {92, 46}, {138, 46}, {184, 25}};
  for (const auto& f : fatias) {
    const std::string parte = Fatia(t, f[0], f[1]);
    if (parte.empty()) continue;
    RD.Imp(Linha, 7, parte);
    ++Linha;
  }
}

// The first values are positional and follow the field order of MedidasDuasAreas; the rest are set
// by name afterwards.
MedidasDuasAreas Medidas() {
  MedidasDuasAreas m{26, 26, 42, 45, 45, 225, 45, 8, 5, {}, {}};
  m.linhasProduto = 12;
  m.linhasServico = 13;
  m.colunaTransporteProduto = 2;
  m.retencao = false;
  return m;
}

// produtos_, temServicos_, linha_ and linhaServico_ belong to the base class, which fills them
// through AbreItens and AreaItens; the overrides rely on Nota having called these in that order.
class Jolvent : public DuasAreasNotaAvulsa {
 public:
  Jolvent(TComponent* owner, TRDprint& rd) : DuasAreasNotaAvulsa(rd, Medidas()), owner_(owner) {}

  void Imprime() {
    // Cancelling the dialog leaves before the printer or the query is opened, so nothing is
    // printed or marked.
    if (!DialogoImpressaoNotaAvulsa(owner_)->Execute()) return;
    // The page is measured before Abrir: 88 lines at 8 to the inch make 11 inches.
    rd_.TamanhoQteLPP = Oito;
    rd_.TamanhoQteLinhas = 88;
    rd_.TamanhoQteColunas = 166;
    rd_.FonteTamanhoPadrao = S12cpp;
    rd_.OpcoesPreview.Preview = true;
    rd_.Abrir();
    Owned<TQuery> notas = AbreQuery(SqlNotasJolvent());
    n_ = notas.get();
    rd_.Tag = 0;
    EntregaNaTransacao(rd_, [&] {
      while (!n_->Eof()) {
        Nota();
        // A reprint skips the marking, so number and titles stay as they are. On a first printing
        // the titles take the note's number and keep their suffix from the first hyphen: for note
        // 1234, "900-2" becomes "1234-2" and "900" becomes "1234".
        if (S("SITUACAO") != "I")
          ExecutaSQL(kSqlMarcaJolvent, {{"nota", n_->FieldByName("NOTA_SAIDA")->AsVariant()},
                                        {"sequencial_nota_saida", seq_}});
        n_->Next();
        // Tested after Next, so that a page is started only when another note follows and the run
        // ends without a blank form.
        if (!n_->Eof()) rd_.Novapagina();
      }
      n_->Close();
    });
  }

 private:
  std::string S(const char* campo) const { return n_->FieldByName(campo)->AsString(); }
  double F(const char* campo) const { return n_->FieldByName(campo)->AsFloat(); }
  static std::string Um(TQuery& q, const char* campo) { return q.FieldByName(campo)->AsString(); }
  static double Num(TQuery& q, const char* campo) { return q.FieldByName(campo)->AsFloat(); }

  void Nota() {
    // Key and document come first because the queries, the heading and the continued headings read
    // them, and Imprime uses the key again for the marking.
    seq_ = n_->FieldByName("SEQUENCIAL_NOTA_SAIDA")->AsVariant();
    documento_ = DocumentoClienteNotaAvulsa(S("CGC_CLIENTE"), S("TIPO_PESSOA"));
    AbreItens(seq_, kSqlProdutosJolvent, kSqlServicosJolvent);
    // Needs AbreItens to have run. Products win on a mixed note, and this choice decides where the
    // body text goes: "P" prints it below after the item areas, "S" from AposBlocoServicos, and a
    // note with neither prints none.
    tipo_ = !produtos_->Eof() ? "P" : temServicos_ ? "S" : "";
    Cabecalho(30);
    Parcelas();
    AreaItens();
    if (tipo_ == "P") Corpo(linha_);
    if (temServicos_) {
      Owned<TQuery> s = AbreQuery(kSqlTotaisServicoNotaAvulsa, {{"Sequencial", seq_}});
      rd_.Imp(53, 84,
              DireitaJolvent(FormatFloat(kValorJolvent, Num(*s, "VALOR_TOTAL_SERVICO")), 10));
      Owned<TQuery> iss = AbreQuery(kSqlValorIssNotaAvulsa, {{"SEQUENCIAL_NOTA_SAIDA", seq_}});
      rd_.Imp(48, 84, DireitaJolvent(FormatFloat(kValorJolvent, Num(*iss, "VALOR_ISS")), 10));
    }
    Totais();
    // Rodape returns the first free line, from which the tax texts continue.
    int linha = Rodape();
    try {
      Owned<TQuery> o = AbreQuery(kSqlObservacaoImpostoJolvent, {{"sequencial_nota_saida", seq_}});
      for (; !o->Eof(); o->Next()) ImprimeObservacaoFatiada(Um(*o, "OBSERVACAO"), linha, rd_);
    } catch (const Exception&) {
      // The tax texts are a courtesy of the form: without them the note
      // still gets its number and its marking.
    }
    rd_.Imp(84, 87, FormatFloat("000000", F("NOTA_SAIDA")));
  }

  // The parameter is the cut of the operation text. On a first form 30 characters from column 1
  // end on column 30, short of the code on 33; continued forms pass 25.
  void Cabecalho(size_t natureza) {
    rd_.Imp(3, 86, FormatFloat("000000", F("NOTA_SAIDA")));
    rd_.Imp(4, 63, "XX");
    // The query formats the state registration from the number, the person type and the state, so
    // all three are passed.
    Owned<TQuery> ie =
        AbreQuery(kSqlInscricaoFormatadaNotaAvulsa,
                  {{"inscricao", n_->FieldByName("INSCRICAO_ESTADUAL_CLIENTE")->AsVariant()},
                   {"tipo_pessoa", n_->FieldByName("TIPO_PESSOA")->AsVariant()},
                   {"uf", n_->FieldByName("UF_CLIENTE")->AsVariant()}});
    ImpCamposLinha(
        rd_, {{{11, 1},
               Fatia(S("CODIGO_NATUREZA_OPERACAO") + "-" + S("DESCRICAO_NATUREZA_OPERACAO"), 0,
                     natureza)},
              {{11, 33}, S("CODIGO_NATUREZA_OPERACAO")},
              {{14, 2}, S("NOME_CLIENTE")},
              {{14, 63}, documento_},
              {{14, 86}, S("DATA_EMISSAO")},
              {{16, 2}, S("ENDERECO_CLIENTE")},
              {{16, 49}, S("BAIRRO_CLIENTE")},
              {{16, 73}, S("CEP_CLIENTE")},
              {{16, 86}, S("DATA_SAIDA")},
              {{18, 2}, S("CIDADE_CLIENTE")},
              {{18, 45}, S("FONE_CLIENTE")},
              {{18, 59}, S("UF_CLIENTE")},
              {{18, 63}, Um(*ie, "INSCRICAO_ESTADUAL_CLIENTE")}});
  }

  void CabecalhoContinuado() override { Cabecalho(25); }

  void Parcelas() {
    Owned<TQuery> t = AbreQuery(kSqlParcelasJolvent, {{"SEQUENCIAL_NOTA_SAIDA", seq_}});
    // Without instalments the payment condition is left out too.
    if (t->Eof()) return;
    rd_.Imp(21, 1, "Condicao.:" + S("DESCRICAO_PAGAMENTO"));
    for (int i = 0; i < 6 && !t->Eof(); ++i, t->Next()) {
      const int linha = 21 + i % 2, coluna = 28 + (i / 2) * 23;
      rd_.Imp(linha, coluna, Um(*t, "DATA_VENCIMENTO"));
      // The value's box starts over the date's last characters: its
      // padding is not printed, so that the year stays whole.
      ImprimeDireita(rd_, linha, coluna + 8, FormatFloat(kValorJolvent, Num(*t, "VALOR")), 13);
    }
  }

  // Padding to 38 gives each part of a description the same width, whatever its length.
  std::string ParteDescricao(const std::string& parte) override {
    return AlinhaTexto(TiraAcentos(parte), 38, "E");
  }

  void ColunasProduto(TQuery& p, int linha) override {
    // A null code would be read as a number, so the column is left blank instead.
    if (!p.FieldByName("CODIGO_PRODUTO")->IsNull())
      rd_.Imp(linha, 1, DireitaJolvent(FormatFloat("######", Num(p, "CODIGO_PRODUTO")), 6));
    rd_.Imp(linha, 57, Um(p, "CODIGO_SITUACAO_TRIBUTARIA"));
    // Three characters from 62 end on 64, just before the quantity's box on 65.
    rd_.Imp(linha, 62, Fatia(Um(p, "CODIGO_UNIDADE_MEDIDA"), 0, 3));
    // A total of a million or more is wider than its box: it ends a blank
    // before the rate, the unit price making room, every amount whole.
    ImpValoresLinha(rd_, linha,
                    {{65, 7, FormatFloat("00#.###", Num(p, "QUANTIDADE"))},
                     {74, 10, FormatFloat("###,##0.0000", Num(p, "VALOR_UNITARIO"))},
                     {84, 10, FormatFloat(kValorJolvent, Num(p, "VALOR_TOTAL"))},
                     {95, 2, FormatFloat("#0", Num(p, "ICMS"))}});
  }

  // TIPO is set by the two halves of the item queries: 'I' for an item, 'D' for a discount. What
  // is not an item goes to OutraLinhaProduto.
  bool LinhaDeProduto(TQuery& p) override { return Um(p, "TIPO") == "I"; }

  // A discount stands among the products only on a goods-only note; beside
  // services it goes to the service area and leaves its product line blank.
  void OutraLinhaProduto(TQuery& d, int linha) override {
    if (temServicos_) return;
    rd_.Imp(linha, 8, TiraAcentos(TextoEmUmaLinha(Um(d, "DESCRICAO"))));
    // The query carries a discount's percentage in VALOR_UNITARIO and its amount in VALOR_TOTAL.
    // The percent sign ends on column 83, and the amount's box starts on 84.
    rd_.Imp(linha, 74, DireitaJolvent(FormatFloat("##0.00", Num(d, "VALOR_UNITARIO")) + "%", 10));
    rd_.Imp(linha, 84, DireitaJolvent(FormatFloat(kValorJolvent, Num(d, "VALOR_TOTAL")), 10));
  }

  void ColunasServico(TQuery& s, int linha) override {
    rd_.Imp(linha, 50, DireitaJolvent(FormatFloat("00#.###", Num(s, "QUANTIDADE")), 7));
    // The total's box starts on the unit price's last column.
    ImprimeDireita(rd_, linha, 65, FormatFloat("###,##0.0000", Num(s, "VALOR_UNITARIO")), 10);
    // Only the figures are printed, not the padding: an eight-character total starts on column 76,
    // clear of the unit price that ends on 74.
    ImprimeDireita(rd_, linha, 74, FormatFloat(kValorJolvent, Num(s, "VALOR_TOTAL")), 10);
  }

  bool LinhaDeServico(TQuery& s) override { return Um(s, "TIPO") == "I"; }

  void OutraLinhaServico(TQuery& d, int linha) override {
    // Discounts stand one line below the line passed in, unlike those among the products; the
    // three prints here must keep the same line.
    rd_.Imp(linha + 1, 8,
            AlinhaTexto(Fatia(TiraAcentos(TextoEmUmaLinha(Um(d, "DESCRICAO"))), 0, 36), 38, "E"));
    // One column left of the services' unit price, so that the amount
    // beside it does not print over its percent sign.
    rd_.Imp(linha + 1, 64,
            DireitaJolvent(FormatFloat("##0.00", Num(d, "VALOR_UNITARIO")) + "%", 10));
    rd_.Imp(linha + 1, 74, DireitaJolvent(FormatFloat(kValorJolvent, Num(d, "VALOR_TOTAL")), 10));
  }

  // On a note of services alone the body text follows the services; a note with products gets it
  // from Nota, after linha_.
  void AposBlocoServicos() override {
    if (tipo_ == "S") Corpo(linhaServico_);
  }

  // Stays empty in step with retencao being false in Medidas.
  std::string TextoRetencao(TQuery&, double) override { return ""; }

  void Corpo(int linha) {
    const std::string corpo = TextoEmUmaLinha(S("OBSERVACOES_CORPO"));
    linha += TamanhoTexto(corpo) > 90 ? 4 : 1;
    rd_.Imp(linha, 7, Fatia(corpo, 0, 90));
    for (size_t inicio = 90; inicio < 360 && TamanhoTexto(corpo) > inicio; inicio += 90)
      rd_.Imp(++linha, 7, Fatia(corpo, inicio, 90));
  }

  // Puts asterisks where Totais and the service totals of Nota print, so a box moved there has to
  // move here as well.
  void AnulaPagina() override {
    if (temServicos_)
      for (int l : {53, 48}) rd_.Imp(l, 86, "******");
    for (int l : {58, 60})
      for (int c : {8, 24, 50, 70, 82}) rd_.Imp(l, c, "******");
    for (Lugar l : {Lugar{63, 4}, Lugar{65, 4}, Lugar{65, 48}})
      rd_.Imp(l.linha, l.coluna, "****************");
    rd_.Imp(63, 56, "*");
    for (int c : {60, 75}) rd_.Imp(63, c, "********");
    rd_.Imp(65, 70, "**");
    rd_.Imp(65, 75, "*********");
    rd_.Imp(67, 10, "***");
    rd_.Imp(67, 20, "*****");
    for (int c : {72, 85}) rd_.Imp(67, c, "*******");
    // The note number is still printed, at the place where Nota puts it on a completed form.
    rd_.Imp(84, 87, NumeroCurtoNotaAvulsa(F("NOTA_SAIDA")));
  }

  void Totais() {
    auto V = [this](const char* campo) { return FormatFloat(kValorJolvent, F(campo)); };
    rd_.Imp(58, 8, V("BASE_ICMS"));
    rd_.Imp(58, 24, V("IMPOSTO_ICMS"));
    rd_.Imp(58, 50, "0,00");
    rd_.Imp(58, 70, "0,00");
    Owned<TQuery> p = AbreQuery(kSqlTotalProdutosNotaAvulsa, {{"Sequencial", seq_}});
    rd_.Imp(58, 82, FormatFloat(kValorJolvent, Num(*p, "VALOR_TOTAL_PRODUTO")));
    rd_.Imp(60, 8, V("FRETE"));
    rd_.Imp(60, 24, "0,00");
    rd_.Imp(60, 50, V("DESPESAS_ACESSORIAS"));
    rd_.Imp(60, 70, V("VALOR_TOTAL_IPI"));
    rd_.Imp(60, 82, V("VALOR_TOTAL"));
    ImpCamposLinha(rd_, {{{63, 4}, S("RAZAO_SOCIAL_TRANSPORTADORA")},
                         {{63, 56}, S("TIPO_FRETE")},
                         {{63, 60}, S("PLACA_VEICULO")},
                         {{63, 75}, S("CGC_TRANSPORTADORA")},
                         {{65, 4}, S("ENDERECO_TRANSPORTADORA")},
                         {{65, 48}, S("CIDADE_TRANSPORTADORA")},
                         {{65, 70}, S("UF_TRANSPORTADORA")},
                         {{65, 75}, S("INSCRICAO_ESTADUAL_TRANSP")}});
    // The weights print whole; the species stops a blank before them.
    ImpCamposLinha(rd_, {{{67, 10}, S("QUANTIDADE_VOLUMES")}, {{67, 20}, S("ESPECIE_VOLUMES")}},
                   {{67, 72}, {67, 85}});
    rd_.Imp(67, 72, FormatFloat("###.000", F("PESO_BRUTO")));
    rd_.Imp(67, 85, FormatFloat("###.000", F("PESO_LIQUIDO")));
  }

  // The group texts of the note's category, or else its additional
  // observations, from line 70; the line after the last one printed.
  int Rodape() {
    std::string texto;
    Owned<TQuery> g = AbreQuery(kSqlGruposJolvent, {{"p_sequencial_nota_saida", seq_}});
    for (; !g->Eof(); g->Next()) {
      const std::string o = TextoEmUmaLinha(Um(*g, "OBSERVACAO"));
      if (o.empty()) continue;
      // The slash goes only between texts, and empty ones are passed over above, so none leads,
      // trails or doubles.
      texto += (texto.empty() ? "" : "/") + o;
    }
    // The note's own observations are a fallback: one group text is enough to leave them out.
    if (texto.empty() && !n_->FieldByName("OBSERVACOES_ADICIONAIS")->IsNull())
      texto = TextoEmUmaLinha(S("OBSERVACOES_ADICIONAIS"));
    if (texto.empty()) return 70;
    if (TamanhoTexto(texto) <= 48) {
      rd_.Imp(70, 7, texto);
      return 71;
    }
    // Four condensed lines of 45 characters, none left out between them.
    int linha = 70;
    for (size_t inicio = 0; inicio < 180 && TamanhoTexto(texto) > inicio; inicio += 45)
      rd_.ImpF(linha++, 7, Fatia(texto, inicio, 45), {comp12});
    return linha;
  }

  TComponent* owner_;
  // Borrowed from the query that Imprime owns, so it is valid only while Imprime runs; its current
  // row is the note being printed.
  TQuery* n_ = nullptr;
  Variant seq_;
  std::string documento_, tipo_;
};

}  // namespace

// The form object lives for this one call; RD is dereferenced and must not be null.
void Impressao_Nota_Avulsa_Jolvent(TComponent* Owner, TRDprint* RD) {
  Jolvent(Owner, *RD).Imprime();
}

}  // namespace vorta
