/*
 * Prints the listed notes on a long form with a fixed number of item lines, choosing each note's
 * number before its first line is printed. Imprime settles the number and calls Nota, which reads
 * the company's parameters, prints the heading, walks the items and ends with Fechamento. Item and
 * the page-break helper quebra_ share linha_, and the helper calls back NovaForma when a form is
 * full. The closing part works downwards: each block reports or derives its last line so that the
 * next text starts below it. numero_, tipoNota_ and ipi_ must be set before Cabecalho, because the
 * later steps read them.
 */
#include "layouts/avulsas/U_Impressao_Nota_Avulsa_Velmora.h"

#include <algorithm>
#include <string>

#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasSessao.h"
#include "frame/RotinasTexto.h"
#include "frame/RotinasTextoSQL.h"
#include "layouts/CamposLinha.h"
#include "layouts/NumeracaoNota.h"
#include "layouts/avulsas/NotaAvulsaLayout.h"
#include "layouts/avulsas/QuebraNotaAvulsa.h"
#include "layouts/certificados/ModeloNestavo.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"
#include "platform/report/RDprint.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

namespace {

const char* const kEtiquetaVelmora = "/*PRG# 4453*/";
const char* const kValorVelmora = "###,###,##0.00";

// Starts with a comma and ends with the FROM line it replaces, so the added columns join the end
// of the frame's select list.
const char* const kSqlColunasNotasVelmora = R"sql(,
       NOTA_SAIDA.aliquota_frete,
       NOTA_SAIDA.ID_PROPRIEDADE_RURAL,
       VORTA_FIS.BASE_ICMS_SUBSTITUICAO(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) BASE_ICMS_SUBSTITUICAO,
       VORTA_FIS.VALOR_ICMS_SUBSTITUICAO(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) IMPOSTO_ICMS_SUBSTITUICAO
  FROM VORTA_MAT.NOTA_SAIDA,)sql";

// The frame's notes with the freight's ICMS rate, the rural property and the
// ICMS under substitution; a client without its entity still prints.
std::string SqlNotasVelmora() {
  // Each pair swaps a piece of the frame's text for another, so the searched text must match it to
  // the last space and line break. The plain join to the entity is taken out and put back with
  // Oracle's outer-join mark. The registration column is renamed to INSCRICAO_CLIENTE, the name
  // Cabecalho reads.
  return ComEtiqueta(
      CabecalhoNotaAvulsaCom({{"\n  FROM VORTA_MAT.NOTA_SAIDA,", kSqlColunasNotasVelmora},
                              {"PR.INSCRICAO_PRODUTOR) INSCRICAO_ESTADUAL_CLIENTE",
                               "PR.INSCRICAO_PRODUTOR) INSCRICAO_CLIENTE"},
                              {"   AND E.ID_ENTIDADE = CL.ID_ENTIDADE\n", ""}},
                             "\n AND CL.ID_ENTIDADE = E.ID_ENTIDADE(+)"),
      kEtiquetaVelmora);
}

const char* const kSqlParametrosVelmora = R"sql(
 SELECT IMPRIME_TIPO_NOTA, IMPRIME_IPI_NOTA  FROM VORTA_VEN.PARAMETROS 
  WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA 
)sql";

// A row whose unit is '0' comes back with quantity 0 and unit price 0 but keeps its total.
const char* const kSqlItensVelmora = R"sql(
 SELECT
    TO_CHAR(CODIGO_PRODUTO, '9999999') CODIGO_PRODUTO, 
    DESCRICAO,
    DECODE(CODIGO_UNIDADE_MEDIDA,'0',0,QUANTIDADE) QUANTIDADE,
    PESO,
    (CASE WHEN (CODIGO_UNIDADE_MEDIDA <> '0') THEN VALOR_UNITARIO ELSE 0 END) VALOR_UNITARIO,
    VALOR_TOTAL, INSS, IRRF, IPI, ICMS, CODIGO_SITUACAO_TRIBUTARIA, CODIGO_UNIDADE_MEDIDA, IPI_VALOR
 FROM VORTA_MAT.ITEM_NOTA_SERVICO
WHERE SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA
ORDER BY SEQUENCIAL_ITEM_NOTA_SERVICO
)sql";

const char* const kSqlFreteVelmora = R"sql(
 select percentual_base, imprime_frete_nota from vorta_ven.parametros 
  where codigo_empresa = :codigo_empresa 
)sql";

// The inner sums give one row of nulls even when nothing matches; the outer condition drops it, as
// well as a zero tax, so Fechamento can test for an empty result. For a company other than 6 there
// is no row and the base line is not printed.
const char* const kSqlResumoIcmsVelmora = R"sql(
SELECT *
  FROM(SELECT SUM(base_calculo) base_calculo,
              SUM(t.imposto_debitado) imposto_debitado
         FROM vorta_mat.nota_saida n,
              vorta_fis.tributacao_saida t
        WHERE n.sequencial_nota_saida = t.sequencial_nota_saida
          AND t.codigo_tipo_imposto   = 1
          AND n.codigo_empresa        = 6
          AND n.sequencial_nota_saida = :sequencial_nota_saida
)WHERE imposto_debitado > 0
)sql";

class Velmora {
 public:
  // The callback holds this object's address, so the object must stay where it was built while
  // quebra_ is in use. The line goes by reference, which lets NovaForma move it.
  Velmora(TComponent* owner, TRDprint& rd)
      : owner_(owner), rd_(rd), quebra_(rd, 14, [this](int& l) { NovaForma(l); }) {}

  void Imprime() {
    if (!DialogoImpressaoNotaAvulsa(owner_)->Execute()) return;
    rd_.OpcoesPreview.Preview = true;
    rd_.Abrir();
    Owned<TQuery> notas = AbreQuery(SqlNotasVelmora());
    // A setting of 0 means that the numbers come from the company's sequence; with another value
    // the note prints the number it already has.
    const bool numeraSistema = ValorConfiguracao("controla_formulario").AsFloat() == 0;
    PercorreNotasAvulsas(rd_, *notas, [&] {
      n_ = notas.get();
      numero_ = F("NOTA_SAIDA");
      // A note already in situation 'I' is printed again under its own number and draws no new
      // one.
      if (numeraSistema && S("SITUACAO") != "I") {
        // The sequence stays locked from the draw until the note holds its
        // number: a note that fails keeps its old number.
        NumeraNotaTravada(
            Empresa(), false,
            [this](double numero) {
              // Set before Nota, because the heading and the foot print numero_, and the mark
              // below stores that same number.
              numero_ = numero;
              Nota();
              MarcaNotaImpressa(*n_, numero_, Variant(), kEtiquetaVelmora);
            },
            kEtiquetaVelmora);
      } else {
        Nota();
        MarcaNotaImpressa(*n_, numero_, Variant(), kEtiquetaVelmora);
      }
    });
  }

 private:
  std::string S(const char* campo) const { return n_->FieldByName(campo)->AsString(); }
  double F(const char* campo) const { return n_->FieldByName(campo)->AsFloat(); }
  std::string V(const char* campo) const { return FormatFloat(kValorVelmora, F(campo)); }
  Variant Empresa() const { return n_->FieldByName("CODIGO_EMPRESA")->AsVariant(); }

  void Nota() {
    Owned<TQuery> p = AbreQuery(ComEtiqueta(kSqlParametrosVelmora, kEtiquetaVelmora),
                                {{"CODIGO_EMPRESA", Empresa()}});
    // A company without a parameters row counts as type 0 without IPI: no "XX" is printed and the
    // wider column set is used.
    tipoNota_ = p->IsEmpty() ? 0 : p->FieldByName("IMPRIME_TIPO_NOTA")->AsInteger();
    ipi_ = !p->IsEmpty() && p->FieldByName("IMPRIME_IPI_NOTA")->AsInteger() == 1;
    Cabecalho();
    Owned<TQuery> itens =
        AbreQuery(ComEtiqueta(kSqlItensVelmora, kEtiquetaVelmora),
                  {{"SEQ_NOTA", n_->FieldByName("SEQUENCIAL_NOTA_SAIDA")->AsVariant()}});
    // The helper learns the row count before the first item is printed.
    quebra_.Inicia(itens->RecordCount());
    linha_ = 28;
    while (!itens->Eof()) {
      Item(*itens);
      itens->Next();
      // A last row that fills its form opens no form without rows.
      if (!itens->Eof()) quebra_.Verifica(linha_);
    }
    // linha_ still holds the last printed line here, since no break check follows the last row;
    // Fechamento relies on that.
    Fechamento();
  }

  void Cabecalho() {
    rd_.ImpF(7, 148, FormatFloat("000000", numero_), {expandido});
    if (tipoNota_ == 1 || tipoNota_ == 3) rd_.Imp(8, 105, "XX");
    // A client of person type 'F' shows ISENTO unless the note names a rural property; then the
    // registration is printed.
    const bool isento =
        S("TIPO_PESSOA") == "F" && n_->FieldByName("ID_PROPRIEDADE_RURAL")->IsNull();
    ImpCamposLinha(rd_,
                   {{{14, 5}, Fatia(S("DESCRICAO_NATUREZA_OPERACAO"), 0, 40), {comp17}},
                    {{14, 48}, S("CODIGO_NATUREZA_OPERACAO")},
                    {{17, 5}, S("NOME_CLIENTE")},
                    {{17, 115}, DocumentoClienteNotaAvulsa(S("CGC_CLIENTE"), S("TIPO_PESSOA"))},
                    {{17, 150}, S("DATA_EMISSAO")},
                    {{19, 5}, S("ENDERECO_CLIENTE")},
                    {{19, 85}, S("BAIRRO_CLIENTE")},
                    {{19, 128}, S("CEP_CLIENTE")},
                    {{19, 150}, S("DATA_SAIDA")},
                    {{21, 5}, S("CIDADE_CLIENTE")},
                    {{21, 70}, S("FONE_CLIENTE")},
                    {{21, 98}, S("UF_CLIENTE")},
                    {{21, 120}, isento ? "ISENTO" : S("INSCRICAO_CLIENTE")}});
  }

  void Item(TQuery& i) {
    auto Num = [&i](const char* campo) { return i.FieldByName(campo)->AsFloat(); };
    auto Dir = [](const std::string& t, int n) { return AlinhaDireita(t, n); };
    // Counts the item's first line itself; the further description lines go through Continua.
    ++quebra_.linhasPagina;
    // The code as the database writes it (a sign's place before the
    // digits), filled out on the left to its box.
    const std::string codigo = i.FieldByName("CODIGO_PRODUTO")->AsString();
    rd_.Imp(linha_, 5, Espacos(7 - static_cast<int>(TamanhoTexto(codigo))) + codigo);
    // The columns with the IPI stand further left.
    const int c[7] = {ipi_ ? 70 : 77,   ipi_ ? 86 : 92,   ipi_ ? 92 : 97,  ipi_ ? 95 : 105,
                      ipi_ ? 103 : 121, ipi_ ? 127 : 147, ipi_ ? 142 : 159};
    rd_.Imp(linha_, c[0], Dir(FormatFloat("#,###,###.000", Num("PESO")), 12));
    rd_.Imp(linha_, c[1], i.FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->AsString());
    rd_.Imp(linha_, c[2], Fatia(i.FieldByName("CODIGO_UNIDADE_MEDIDA")->AsString(), 0, 3));
    // A total of a million or more is wider than its box: it ends a blank
    // before the rate, the amounts before it making room.
    ImpValoresLinha(rd_, linha_,
                    {{c[3], 7, FormatFloat("00#.###", Num("QUANTIDADE"))},
                     {c[4], 10, FormatFloat(kValorVelmora, Num("VALOR_UNITARIO"))},
                     {c[5], 10, FormatFloat(kValorVelmora, Num("VALOR_TOTAL"))}},
                    c[6]);
    rd_.Imp(linha_, c[6], FormatFloat("##0.00", Num("ICMS")));
    if (ipi_) {
      rd_.Imp(linha_, 148, FormatFloat("##0.00", Num("IPI")));
      rd_.Imp(linha_, 154, Dir(FormatFloat("##0.00", Num("IPI_VALOR")), 8));
    }
    // Added before the description goes on to further lines, so a form break in the middle of the
    // item already finds its amount in the total.
    quebra_.total += Num("VALOR_TOTAL");
    const std::string descricao =
        TextoEmUmaLinha(TiraCaracteresEspeciais(i.FieldByName("DESCRICAO")->AsString()));
    rd_.Imp(linha_, 15, Fatia(descricao, 0, 53));
    // The description takes up to four lines of 53 characters. With 120 characters, k = 1 (120 >
    // 53) and k = 2 (120 > 106) print and k = 3 (159) stops, which makes three lines. Slices from
    // column 15 end at 67, left of the weight at 70 or 77.
    for (size_t k = 1; k < 4 && TamanhoTexto(descricao) > k * 53; ++k) {
      quebra_.Continua(linha_);
      rd_.Imp(linha_, 15, Fatia(descricao, k * 53, 53));
    }
  }

  // Closes a form that is not the note's last: asterisks go into the totals and carrier boxes, and
  // the number to the foot. All of this must come before Novapagina, or it would land on the next
  // sheet. The line is then handed back as 26, while the first form starts at 28.
  void NovaForma(int& linha) {
    for (int l : {45, 47})
      for (int c : {26, 60, 90, 120, 148}) rd_.Imp(l, c, "******");
    for (Lugar l : {Lugar{50, 9}, Lugar{52, 9}, Lugar{52, 79}})
      rd_.Imp(l.linha, l.coluna, ReplicaCaracter(u'*', 16));
    rd_.Imp(50, 94, "**");
    rd_.Imp(50, 103, "********");
    rd_.Imp(50, 138, "********");
    rd_.Imp(52, 122, "***");
    rd_.Imp(52, 138, "*********");
    rd_.Imp(54, 20, "***");
    rd_.Imp(54, 34, "*****");
    rd_.Imp(54, 130, "*******");
    rd_.Imp(54, 152, "*******");
    rd_.ImpF(68, 107, FormatFloat("000000", numero_), {expandido});
    rd_.Novapagina();
    Cabecalho();
    linha = 26;
  }

  // Prints what stands below the items on the last form. Totals and carrier have fixed lines; the
  // observations, the base line and the receipt text move down according to what came before them.
  void Fechamento() {
    // A note that fills its only form has its last item on the body's first
    // line, and the freight's block or a long ICMS table reaches the line of
    // the additional observations: each such text starts below the other.
    const int corpo = linha_ >= 41 ? linha_ + 1 : 41;
    const std::string texto = TextoEmUmaLinha(S("OBSERVACOES_CORPO"));
    // Up to 120 characters stay on one line. A longer text is cut at 150, so 200 characters give
    // 150 and 50, and what lies beyond 300 is not printed.
    if (TamanhoTexto(texto) <= 120) {
      rd_.Imp(corpo, 9, texto);
    } else {
      rd_.Imp(corpo, 9, Fatia(texto, 0, 150));
      rd_.Imp(corpo + 1, 9, Fatia(texto, 150, 150));
    }
    Totais();
    Transporte();
    const int bloco = Bloco57();
    // linha means the last line taken, never less than 61; the texts below step it first and then
    // print.
    int linha = std::max(61, bloco);
    if (!n_->FieldByName("OBSERVACOES_ADICIONAIS")->IsNull()) {
      // The freight block ends on 61, so the observations start on 62; an ICMS table ending on 59
      // leaves them at 61.
      const int inicio = bloco >= 61 ? bloco + 1 : 61;
      int proxima = inicio;
      ImprimeFatias(rd_, proxima, 1, S("OBSERVACOES_ADICIONAIS"), 80, 4);
      // proxima is read as the next free line: slices from 62 that leave it at 65 make 64 the last
      // one taken. If nothing was printed, the starting line still counts as used.
      linha = std::max(inicio, proxima - 1);
    }
    Owned<TQuery> resumo = AbreQuery(
        kSqlResumoIcmsVelmora,
        {{"sequencial_nota_saida", n_->FieldByName("SEQUENCIAL_NOTA_SAIDA")->AsVariant()}});
    // Without this line the receipt text moves up by one.
    if (!resumo->IsEmpty())
      rd_.Imp(++linha, 10,
              "BASE ICMS(R$ " +
                  FormatFloat("##,###,##0.00", resumo->FieldByName("BASE_CALCULO")->AsFloat()) +
                  ")");
    rd_.Imp(++linha, 10, "FAVOR DEVOLVER O CANHOTO CARIMBADO E ASSINADO POR EXTENSO E DATADO.");
    rd_.ImpF(68, 107, FormatFloat("000000", numero_), {expandido});
    if (n_->FieldByName("CODIGO_EMPRESA")->AsInteger() == 60)
      rd_.Imp(69, 115, "Pedido No. - " + S("SEQUENCIAL_PEDIDO"));
  }

  void Totais() {
    // The ICMS under substitution shows in its own boxes; a soap maker's
    // note keeps its own ICMS beside it.
    const bool zeraIcms =
        F("BASE_ICMS_SUBSTITUICAO") > 0 &&
        RamoAtividadeEmpresa(n_->FieldByName("CODIGO_EMPRESA")->AsInteger()) != "SOAP";
    // Moves the right-hand boxes of both lines four columns to the left when the company prints
    // the IPI.
    const int direita = ipi_ ? 116 : 120;
    rd_.Imp(45, 26, zeraIcms ? "0,00" : V("BASE_ICMS"));
    rd_.Imp(45, 60, zeraIcms ? "0,00" : V("IMPOSTO_ICMS"));
    rd_.Imp(45, 85, V("BASE_ICMS_SUBSTITUICAO"));
    rd_.Imp(45, direita, V("IMPOSTO_ICMS_SUBSTITUICAO"));
    rd_.Imp(45, 148, V("TOTAL_PRODUTOS"));
    rd_.Imp(47, 26, V("FRETE"));
    rd_.Imp(47, 60, "0,00");
    rd_.Imp(47, 85, V("DESPESAS_ACESSORIAS"));
    rd_.Imp(47, direita, V("VALOR_TOTAL_IPI"));
    rd_.Imp(47, 148, V("VALOR_TOTAL"));
  }

  void Transporte() {
    auto P = [this](const char* campo) { return FormatFloat("###.000", F(campo)); };
    ImpCamposLinha(rd_, {{{50, 9}, S("RAZAO_SOCIAL_TRANSPORTADORA")},
                         {{50, 94}, S("TIPO_FRETE")},
                         {{50, 103}, S("PLACA_VEICULO"), {comp12}},
                         {{50, 138}, S("CGC_TRANSPORTADORA")},
                         {{52, 9}, S("ENDERECO_TRANSPORTADORA")},
                         {{52, 79}, S("CIDADE_TRANSPORTADORA")},
                         {{52, 122}, S("UF_TRANSPORTADORA")},
                         {{52, 138}, S("INSCRICAO_ESTADUAL_TRANSP")}});
    rd_.Imp(54, 20, S("QUANTIDADE_VOLUMES"));
    rd_.Imp(54, 34, S("ESPECIE_VOLUMES"));
    rd_.Imp(54, 130, P("PESO_BRUTO"));
    rd_.Imp(54, 152, P("PESO_LIQUIDO"));
  }

  // The ICMS withheld on the freight where the company's parameters call
  // for it; otherwise the note's ICMS by nature of operation. The last line
  // it used.
  int Bloco57() {
    Owned<TQuery> p =
        AbreQuery(ComEtiqueta(kSqlFreteVelmora, kEtiquetaVelmora), {{"codigo_empresa", Empresa()}});
    // A missing parameters row gives 0 for both values, which leads to the ICMS table.
    const double percentual = p->IsEmpty() ? 0 : p->FieldByName("PERCENTUAL_BASE")->AsFloat();
    const int imprimeFrete = p->IsEmpty() ? 0 : p->FieldByName("IMPRIME_FRETE_NOTA")->AsInteger();
    auto Valor = [](double v) { return AlinhaDireita(FormatFloat("#,###,##0.00", v), 12); };
    if (percentual > 0 && imprimeFrete == 1) {
      // A freight of 200 with a percentage of 80 gives a base of 160; at a freight rate of 12 the
      // ICMS withheld is 12 * 160 / 100 = 19.20.
      const double base = F("FRETE") * percentual / 100;
      rd_.Imp(57, 10, "SERVICO DE TRANSPORTE(CONV.ICMS No 25/90 CLAUSULA 2a)");
      rd_.Imp(58, 10, "VALOR DA PRESTACAO R$        " + Valor(F("FRETE")));
      rd_.Imp(59, 10, "BASE DE CALCULO    R$        " + Valor(base));
      rd_.Imp(60, 10, "ICMS A SER RETIDO  R$        " + Valor(F("ALIQUOTA_FRETE") * base / 100));
      rd_.Imp(61, 10,
              "RESPONSAVEL PELO ICMS - " + TextoLayout("Velmora", "RESPONSAVEL_ICMS_FRETE"));
      // The last of the five lines printed from 57; Fechamento places the observations by it.
      return 61;
    }
    // The heading is printed whether or not the note has ICMS rows.
    rd_.Imp(57, 10, "Nat. Op. Base Calculo dos PRODUTOS   Valor do ICMS PRODUTOS  Aliquota");
    return ImprimeTabelaIcms(rd_, n_->FieldByName("SEQUENCIAL_NOTA_SAIDA")->AsVariant(), 57,
                             {10, 19, 32, 57, 74}, kEtiquetaVelmora);
  }

  TComponent* owner_;
  TRDprint& rd_;
  QuebraNotaAvulsa quebra_;
  // Borrowed from the query that Imprime owns, and set again for each note.
  TQuery* n_ = nullptr;
  int linha_ = 0, tipoNota_ = 0;
  bool ipi_ = false;
  double numero_ = 0;
};

}  // namespace

void Impressao_Nota_Avulsa_Velmora(TComponent* Owner, TRDprint* RD) {
  Velmora(Owner, *RD).Imprime();
}

}  // namespace vorta
