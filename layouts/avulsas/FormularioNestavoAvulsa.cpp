/*
 * Prints notes that may run over several forms, numbering them on the way when the installation
 * says so. Imprime walks the listed notes inside one delivery to the printer, and numero_ holds
 * the number that the header, the foot and the marking all use. The items go line by line through
 * quebra_, which counts the lines and calls back NovaForma when a form is full. NovaForma stars
 * out the boxes, turns the page and repeats the header, while the real totals are printed after
 * the last item.
 */
#include "layouts/avulsas/FormularioNestavoAvulsa.h"

#include <algorithm>

#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasSessao.h"
#include "frame/RotinasTexto.h"
#include "invoicing/RotinasTextoFixo.h"
#include "layouts/CamposLinha.h"
#include "layouts/NumeracaoNota.h"
#include "layouts/avulsas/QuebraNotaAvulsa.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

namespace {

const char* const kValorNestavoAvulsa = "###,###,##0.00";

// The listed notes with the client's entity name alone and, for the forms
// that print them, a rural property's description and district.
const char* const kSqlNotasNestavoInicio = R"sql(
SELECT N.*, EN.NOME NOME_ENTIDADE,
       NVL(PRN.DESCRICAO, EN.ENDERECO || ' ' || EN.NUMERO) ENDERECO_PROPRIEDADE,
       NVL(PRN.BAIRRO, EN.BAIRRO) BAIRRO_PROPRIEDADE
  FROM (
)sql";
// The property is outer-joined, so a note without one stays in the list and the NVLs fall back on
// the entity's address and district. Client and entity are inner joins and must exist for the note
// to appear.
const char* const kSqlNotasNestavoFim = R"sql(
) N, VORTA_FIN.CLIENTE CLN, VORTA_VEN.ENTIDADE EN, VORTA_MAT.NOTA_SAIDA NSN,
     VORTA_PEC.PROPRIEDADE_RURAL PRN
 WHERE CLN.CODIGO_CLIENTE = N.CODIGO_CLIENTE
   AND EN.ID_ENTIDADE = CLN.ID_ENTIDADE
   AND NSN.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA
   AND PRN.ID_PROPRIEDADE_RURAL (+) = NSN.ID_PROPRIEDADE_RURAL
)sql";

// An item whose unit code is '0' comes with quantity and unit value zero, while its weight and
// total stand. The order by item sequence fixes the printed order.
const char* const kSqlItensNestavo = R"sql(
SELECT CODIGO_PRODUTO, DESCRICAO,
       DECODE(CODIGO_UNIDADE_MEDIDA, '0', 0, QUANTIDADE) QUANTIDADE, PESO,
       DECODE(CODIGO_UNIDADE_MEDIDA, '0', 0, VALOR_UNITARIO) VALOR_UNITARIO,
       VALOR_TOTAL, INSS, IRRF, IPI, ICMS, CODIGO_SITUACAO_TRIBUTARIA, CODIGO_UNIDADE_MEDIDA
  FROM VORTA_MAT.ITEM_NOTA_SERVICO
 WHERE SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA
 ORDER BY SEQUENCIAL_ITEM_NOTA_SERVICO
)sql";

class Nestavo {
 public:
  // The callback handed to quebra_ captures this, so the object must stay where it was built: a
  // copy would still break pages on the first one.
  Nestavo(TComponent* owner, TRDprint& rd, const FormularioNestavo& f)
      : owner_(owner), rd_(rd), f_(f), quebra_(rd, f.itensForm, [this](int& l) { NovaForma(l); }) {}

  void Imprime() {
    // A cancelled dialog returns before the printer is opened or a number drawn, so nothing has to
    // be undone.
    if (!DialogoImpressaoNotaAvulsa(owner_)->Execute()) return;
    rd_.TamanhoQteLinhas = 66;
    rd_.TamanhoQteColunas = f_.colunas;
    rd_.FonteTamanhoPadrao = S12cpp;
    rd_.Abrir();
    Owned<TQuery> notas = AbreQuery(std::string(kSqlNotasNestavoInicio) + kSqlCabecalhoNotaAvulsa +
                                    kSqlNotasNestavoFim);
    const bool numeraSistema = ValorConfiguracao("controla_formulario").AsFloat() == 0;
    EntregaNaTransacao(rd_, [&] {
      while (!notas->Eof()) {
        n_ = notas.get();
        numero_ = n_->FieldByName("NOTA_SAIDA")->AsFloat();
        if (numeraSistema && S("SITUACAO") != "I") {
          // The sequence stays locked from the draw until the note holds its
          // number.
          NumeraNotaTravada(n_->FieldByName("CODIGO_EMPRESA")->AsVariant(), f_.seisDigitos,
                            [this](double numero) {
                              numero_ = numero;
                              Nota();
                              MarcaNotaImpressa(*n_, numero_);
                            });
        } else {
          Nota();
          MarcaNotaImpressa(*n_, numero_);
        }
        notas->Next();
        // The page is turned only when another note follows, so the job does not end with an empty
        // page.
        if (!notas->Eof()) rd_.Novapagina();
      }
      notas->Close();
    });
  }

 private:
  std::string S(const char* campo) const { return n_->FieldByName(campo)->AsString(); }
  static std::string Um(TQuery& q, const char* campo) { return q.FieldByName(campo)->AsString(); }
  static double Num(TQuery& q, const char* campo) { return q.FieldByName(campo)->AsFloat(); }
  void Imp(Lugar l, const std::string& t, TFontes fontes = {}) {
    rd_.ImpF(l.linha, l.coluna, t, fontes);
  }

  // 999999 has six digits and is not long, 1000000 has seven and is.
  bool Longo() const { return FloatToStr(numero_).size() > 6; }
  void ImprimeNumero(Lugar l) {
    // On a form of six digits 1234567 prints as 234567. Only the printed text is shortened:
    // numero_ keeps the whole number, and that is what the note is marked with.
    if (f_.seisDigitos && Longo()) {
      const std::string t = FloatToStr(numero_);
      rd_.Imp(l.linha, l.coluna, t.substr(t.size() - 6));
    } else {
      Imp(l, FormatFloat("000000", numero_), f_.fonteCabecalho);
    }
  }

  void Nota() {
    ImprimeCabecalho();
    Owned<TQuery> itens = AbreQuery(
        kSqlItensNestavo, {{"SEQ_NOTA", n_->FieldByName("SEQUENCIAL_NOTA_SAIDA")->AsVariant()}});
    // quebra_ has to know the number of items before the first one is printed, and is started anew
    // for each note so that lines and total do not run on from the previous one.
    quebra_.Inicia(itens->RecordCount());
    linha_ = f_.primeiroItem;
    // The check between items moves to the next item's line; after the last
    // one nothing is left to carry, so a last item that fills its form
    // opens no form without items.
    for (bool primeiro = true; !itens->Eof(); itens->Next(), primeiro = false) {
      if (!primeiro) quebra_.Verifica(linha_);
      Item(*itens);
    }
    // The body observation stays clear of the last item line where the form
    // puts it on the item area's last line.
    Fatias(S("OBSERVACOES_CORPO"), 90, std::max(f_.linhaCorpo, linha_ + 1), 7, {});
    ImprimeTotaisNota(rd_, *n_, f_.totais);
    if (!n_->FieldByName("OBSERVACOES_ADICIONAIS")->IsNull())
      Fatias(S("OBSERVACOES_ADICIONAIS"), 42, f_.adicionais.linha, f_.adicionais.coluna,
             f_.fonteItens);
    // NovaForma prints the number at this same place, so every form of a long note carries it at
    // the foot, the last one here.
    ImprimeNumero({f_.linhaRodape, 86});
  }

  // Four slices at most, one a line.
  void Fatias(const std::string& texto, size_t largura, int linha, int coluna, TFontes fontes) {
    // The text is made one line first, so breaks within it do not upset the count of characters.
    // With a width of 90, a text of 200 takes three lines of 90, 90 and 20.
    const std::string t = TextoEmUmaLinha(texto);
    for (size_t k = 0; k < 4; ++k) {
      const std::string f = Fatia(t, k * largura, largura);
      if (f.empty()) break;
      rd_.ImpF(linha + static_cast<int>(k), coluna, f, fontes);
    }
  }

  // Runs for the first form and again from NovaForma for each further one, so the state
  // registration is formatted and the hour read from the server afresh each time.
  void ImprimeCabecalho() {
    const CabecalhoNotaAvulsa& c = f_.cabecalho;
    const TFontes fc = f_.fonteCabecalho;
    auto P = [](Lugar l) { return LugarCampo{l.linha, l.coluna}; };
    const std::string natureza =
        f_.codigoNaNatureza ? S("CODIGO_NATUREZA_OPERACAO") + "-" + S("DESCRICAO_NATUREZA_OPERACAO")
                            : S("DESCRICAO_NATUREZA_OPERACAO");
    Owned<TQuery> ie = AbreQuery(kSqlInscricaoFormatadaNotaAvulsa,
                                 {{"inscricao", Variant(S("INSCRICAO_ESTADUAL_CLIENTE"))},
                                  {"tipo_pessoa", Variant(S("TIPO_PESSOA"))},
                                  {"uf", Variant(S("UF_CLIENTE"))}});
    Imp(c.serie, "XX", fc);
    ImprimeNumero(c.numero);
    // Series and number are already on the paper by now. They are passed to ImpCamposLinha only as
    // places that the texts before them must stop short of.
    std::vector<CampoLinha> campos{
        {P(c.natureza), Fatia(natureza, 0, f_.corteNatureza), fc},
        {P(c.cfop), S("CODIGO_NATUREZA_OPERACAO"), fc},
        {P(c.nome), S("NOME_ENTIDADE"), fc},
        {P(c.documento), DocumentoClienteNotaAvulsa(S("CGC_CLIENTE"), S("TIPO_PESSOA")), fc},
        {P(c.emissao), S("DATA_EMISSAO"), fc},
        {P(c.endereco),
         f_.enderecoDaPropriedade ? S("ENDERECO_PROPRIEDADE") : S("ENDERECO_CLIENTE"), fc},
        {P(c.bairro), f_.enderecoDaPropriedade ? S("BAIRRO_PROPRIEDADE") : S("BAIRRO_CLIENTE"), fc},
        {P(c.cep), S("CEP_CLIENTE"), fc},
        {P(c.saida), S("DATA_SAIDA"), fc},
        {P(c.cidade), S("CIDADE_CLIENTE"), fc},
        {P(c.fone), S("FONE_CLIENTE"), fc},
        {P(c.uf), S("UF_CLIENTE"), fc},
        {P(c.inscricao), Um(*ie, "INSCRICAO_ESTADUAL_CLIENTE"), fc}};
    if (f_.hora.linha > 0)
      campos.push_back({P(f_.hora), FormatDateTime("hh:nn", DataHoraServidor())});
    // The header's letters may be wider than the form's columns (Nestavo's
    // are a fifth wider): each text, the nature of operation after the
    // form's own cut too, stops a blank before the next field in as many of
    // them as fit.
    ImpCamposLinha(rd_, campos, {P(c.serie), P(c.numero)}, CorteEstilo::NoPasso);
  }

  // The asterisks and the foot number belong to the form being left, so they go out before the
  // page turns, and the header after it.
  void NovaForma(int& linha) {
    const TotaisNotaAvulsa& t = f_.totais;
    const std::string seis(6, '*');
    for (Lugar l : {t.base, t.icms, t.baseSubstituicao, t.icmsSubstituicao, t.produtos, t.frete,
                    t.seguro, t.despesas, t.ipi, t.total})
      Imp(l, seis);
    for (Lugar l : {t.transportadora, t.enderecoTransportadora, t.cidadeTransportadora})
      Imp(l, std::string(16, '*'));
    Imp(t.tipoFrete, "**");
    Imp(t.placa, std::string(8, '*'));
    Imp(t.cgcTransportadora, std::string(8, '*'));
    Imp(t.ufTransportadora, "***");
    Imp(t.inscricaoTransportadora, std::string(9, '*'));
    Imp(t.volumes, "***");
    Imp(t.especie, "*****");
    Imp(t.bruto, std::string(7, '*'));
    Imp(t.liquido, std::string(7, '*'));
    ImprimeNumero({f_.linhaRodape, 86});
    rd_.Novapagina();
    ImprimeCabecalho();
    // Left one line above the first item's, unlike the start in Nota, which stands on that line
    // already.
    linha = f_.primeiroItem - 1;
  }

  void Item(TQuery& i) {
    const int* c = f_.colunasItem;
    const TFontes fi = f_.fonteItens;
    // Counts the item's first line only. The further lines of its description go through
    // quebra_.Continua, which can turn the page in the middle of an item.
    ++quebra_.linhasPagina;
    if (!i.FieldByName("CODIGO_PRODUTO")->IsNull())
      rd_.ImpF(linha_, c[0], RetRec(FormatFloat("#####", Num(i, "CODIGO_PRODUTO")), 5), fi);
    rd_.ImpF(linha_, c[2], Um(i, "CODIGO_SITUACAO_TRIBUTARIA"), fi);
    rd_.ImpF(linha_, c[3], Fatia(Um(i, "CODIGO_UNIDADE_MEDIDA"), 0, 3), fi);
    // A total of a million or more is wider than its box: it ends where the
    // box ends, before the rate, rather than lose a digit under it.
    ImpValoresLinha(rd_, linha_,
                    {{c[4], 7, FormatFloat("00#.###", Num(i, "QUANTIDADE"))},
                     {c[5], 6, FormatFloat(f_.mascaraPeso, Num(i, "PESO"))},
                     {c[6], 8, FormatFloat("###,##0.00", Num(i, "VALOR_UNITARIO"))},
                     {c[7], 10, FormatFloat(kValorNestavoAvulsa, Num(i, "VALOR_TOTAL"))}},
                    c[8], fi);
    rd_.ImpF(linha_, c[8], FormatFloat("#0", Num(i, "ICMS")), fi);
    // Added before the description runs on, so a form that breaks inside this description already
    // includes the item. With items of 100 and 50, a break within the second finds 150.
    quebra_.total += Num(i, "VALOR_TOTAL");
    const std::string d = TextoEmUmaLinha(TiraCaracteresEspeciais(Um(i, "DESCRICAO")));
    rd_.ImpF(linha_, c[1], Fatia(d, 0, 40), fi);
    // A description of 90 characters takes three lines, from 0, 40 and 80. The bound of 200 holds
    // it to five.
    for (size_t inicio = 40; inicio < 200 && TamanhoTexto(d) > inicio; inicio += 40) {
      quebra_.Continua(linha_);
      rd_.ImpF(linha_, c[1], Fatia(d, inicio, 40), fi);
    }
  }

  TComponent* owner_;
  TRDprint& rd_;
  const FormularioNestavo& f_;
  // Built from the constructor's arguments. It keeps the page state of the note being printed: the
  // lines used and the running total.
  QuebraNotaAvulsa quebra_;
  TQuery* n_ = nullptr;
  double numero_ = 0;
  int linha_ = 0;
};

}  // namespace

void ImprimeFormularioNestavo(TComponent* Owner, TRDprint& RD,
                              const FormularioNestavo& Formulario) {
  Nestavo(Owner, RD, Formulario).Imprime();
}

}  // namespace vorta
