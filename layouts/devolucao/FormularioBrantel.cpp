#include "layouts/devolucao/FormularioBrantel.h"

#include <cmath>
#include <utility>
#include <vector>

#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasNumeros.h"
#include "frame/RotinasTexto.h"
#include "invoicing/RotinasTextoFixo.h"
#include "layouts/CamposLinha.h"
#include "layouts/devolucao/NotaDevolucaoLayout.h"
#include "layouts/devolucao/U_Impressao_Nota_Devolucao_Brantel_Quimica.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"

namespace vorta {

namespace {

constexpr const char* kMarca = "/*PRG#6214*/";

// The body text of the referenced outgoing notes, in rows of 130.
inline constexpr const char* kSqlCorpoNotasBrantel = R"sql(
UNION ALL
SELECT 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, NULL, NULL, NULL, NULL, NULL,
       SUBSTR(N.OBSERVACOES_CORPO,1,130) OBSERVACAO, NULL, 0, 0, 0, 0{ipi}
  FROM VORTA_MAT.NOTA_SAIDA N, VORTA_VEN.DEVOLUCAO_CLIENTE_NOTA DCN
 WHERE N.SEQUENCIAL_NOTA_SAIDA = DCN.SEQUENCIAL_NOTA_SAIDA
   AND DCN.ID_DEVOLUCAO_CLIENTE = :ID_DEVOLUCAO_CLIENTE
   AND N.OBSERVACOES_CORPO IS NOT NULL
UNION ALL
SELECT 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, NULL, NULL, NULL, NULL, NULL,
       SUBSTR(N.OBSERVACOES_CORPO,131,130) OBSERVACAO, NULL, 0, 0, 0, 0{ipi}
  FROM VORTA_MAT.NOTA_SAIDA N, VORTA_VEN.DEVOLUCAO_CLIENTE_NOTA DCN
 WHERE N.SEQUENCIAL_NOTA_SAIDA = DCN.SEQUENCIAL_NOTA_SAIDA
   AND DCN.ID_DEVOLUCAO_CLIENTE = :ID_DEVOLUCAO_CLIENTE
   AND LENGTH(N.OBSERVACOES_CORPO) > 130
UNION ALL
SELECT 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, NULL, NULL, NULL, NULL, NULL,
       SUBSTR(N.OBSERVACOES_CORPO,261,130) OBSERVACAO, NULL, 0, 0, 0, 0{ipi}
  FROM VORTA_MAT.NOTA_SAIDA N, VORTA_VEN.DEVOLUCAO_CLIENTE_NOTA DCN
 WHERE N.SEQUENCIAL_NOTA_SAIDA = DCN.SEQUENCIAL_NOTA_SAIDA
   AND DCN.ID_DEVOLUCAO_CLIENTE = :ID_DEVOLUCAO_CLIENTE
   AND LENGTH(N.OBSERVACOES_CORPO) > 260
 ORDER BY 11, 1
)sql";

// One more than the highest series 6, species NF number the company has on
// either kind of note, and than the numbers its printed returns took: the
// number is recorded on the return only, so the returns of a run (or of an
// earlier one) would otherwise take the same number again.
inline constexpr const char* kSqlNumeroNotaBrantelCP = R"sql(
SELECT MAX(nota_entrada)+1 numero_nota
  FROM (SELECT MAX(nota_entrada) nota_entrada
          FROM vorta_mat.nota_entrada
         WHERE codigo_empresa = :codigo_empresa
           AND serie = '6'
           AND especie = 'NF'
        UNION
        SELECT MAX(nota_saida) nota_entrada
          FROM vorta_mat.nota_saida
         WHERE codigo_empresa = :codigo_empresa
           AND serie = '6'
           AND especie = 'NF'
        UNION
        SELECT MAX(dc.numero_nota_entrada) nota_entrada
          FROM vorta_ven.devolucao_cliente dc, vorta_mat.nota_entrada ne
         WHERE ne.sequencial_nota_entrada = dc.sequencial_nota_entrada
           AND ne.codigo_empresa = :codigo_empresa
           AND dc.situacao = 'I')
)sql";

inline constexpr const char* kSqlObservacaoDevolucao = R"sql(
     , DEVOLUCAO_CLIENTE.OBSERVACAO
)sql";

constexpr const char* kAutorizacao = "EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32";

using LinhaFormularioBrantel = std::vector<std::pair<int, int>>;  // column, asterisks

struct Posicoes {
  Posicao natureza, cfop, razao, documento, emissao, endereco, bairro, cep, entrada, cidade, fone,
      uf, inscricao;
  // Item line; a column of 0 is not on the form.
  int colCodigo, colDescricao, colPeso, colSituacao, colUnidade, colQuantidade, colUnitario,
      colTotal, colAliquota, colAliquotaIpi, colValorIpi;
  const char* formatoAliquota;
  int primeira, continuacao;
  Posicao autorizacao;
  int totais1, totais2;
  std::vector<std::pair<int, LinhaFormularioBrantel>> asteriscos;  // besides the totals' lines
  Posicao folha, numeroPe;
  int transporte1, transporte2, volumes;
  int colTransportadora, colTipoFrete, colPlaca, colCidade, colUf, colEspecie, colMarca;
  bool pesos;
};

LinhaFormularioBrantel Boxes() { return {{12, 6}, {44, 6}, {80, 6}, {110, 6}, {138, 6}}; }

const Posicoes& Da(TFormularioBrantel f) {
  static const Posicoes brantel{{9, 2},
                                {9, 49},
                                {12, 2},
                                {12, 104},
                                {12, 148},
                                {14, 4},
                                {14, 90},
                                {14, 124},
                                {14, 148},
                                {16, 4},
                                {16, 66},
                                {16, 95},
                                {16, 106},
                                2,
                                12,
                                55,
                                75,
                                81,
                                87,
                                100,
                                120,
                                136,
                                0,
                                0,
                                "#0.0",
                                19,
                                20,
                                {36, 12},
                                39,
                                41,
                                {{44, {{2, 16}, {98, 2}, {102, 8}, {128, 8}}},
                                 {46, {{2, 16}, {82, 16}, {120, 3}, {128, 9}}},
                                 {48, {{12, 3}, {20, 5}, {116, 7}, {142, 7}}}},
                                {56, 2},
                                {62, 144},
                                44,
                                46,
                                48,
                                2,
                                98,
                                102,
                                82,
                                120,
                                20,
                                50,
                                true};
  static const Posicoes cp{{14, 2},
                           {14, 49},
                           {17, 2},
                           {17, 104},
                           {17, 148},
                           {19, 4},
                           {19, 79},
                           {19, 124},
                           {19, 148},
                           {21, 4},
                           {21, 66},
                           {21, 95},
                           {21, 106},
                           2,
                           12,
                           72,
                           88,
                           94,
                           99,
                           119,
                           145,
                           156,
                           0,
                           0,
                           "#0.0",
                           24,
                           21,
                           {39, 12},
                           42,
                           44,
                           {{47, {{2, 16}, {98, 2}, {102, 8}, {128, 8}}},
                            {49, {{2, 16}, {82, 16}, {120, 3}, {128, 9}}},
                            {51, {{12, 3}, {20, 5}, {116, 7}, {142, 7}}}},
                           {52, 2},
                           {63, 144},
                           47,
                           49,
                           51,
                           2,
                           98,
                           102,
                           82,
                           120,
                           20,
                           50,
                           false};
  static const Posicoes quimica{{9, 5},
                                {9, 50},
                                {12, 5},
                                {12, 105},
                                {12, 148},
                                {14, 5},
                                {14, 90},
                                {14, 124},
                                {14, 148},
                                {16, 5},
                                {16, 66},
                                {16, 96},
                                {16, 106},
                                6,
                                22,
                                0,
                                67,
                                75,
                                82,
                                97,
                                112,
                                135,
                                142,
                                150,
                                "#0",
                                19,
                                19,
                                {37, 12},
                                39,
                                41,
                                {{44, {{4, 16}, {100, 2}, {104, 8}, {128, 8}}},
                                 {46, {{4, 16}, {84, 16}, {122, 3}, {128, 9}}},
                                 {48, {{12, 3}, {22, 5}, {118, 7}, {144, 7}}}},
                                {56, 3},
                                {62, 142},
                                44,
                                46,
                                48,
                                4,
                                100,
                                104,
                                84,
                                122,
                                21,
                                52,
                                false};
  switch (f) {
    case TFormularioBrantel::BrantelCP:
      return cp;
    case TFormularioBrantel::Quimica:
      return quimica;
    default:
      return brantel;
  }
}

void CabecalhoNota(TNotaDevolucao& n, const Posicoes& p) {
  TRDprint& rd = n.RD;
  auto P = [](Posicao at) { return LugarCampo{at.Linha, at.Coluna}; };
  ImpCamposLinha(rd,
                 {{P(p.natureza), Copy(n.Texto("DESCRICAO_NATUREZA_OPERACAO"), 1, 40), {comp17}},
                  {P(p.cfop), n.Texto("CODIGO_NATUREZA_OPERACAO")},
                  {P(p.razao), n.Texto("RAZAO_SOCIAL_CLIENTE")},
                  {P(p.documento), n.DocumentoCliente()},
                  {P(p.emissao), n.Data("DATA_EMISSAO")},
                  {P(p.endereco), n.Texto("ENDERECO_CLIENTE")},
                  {P(p.bairro), n.Texto("BAIRRO_CLIENTE")},
                  {P(p.cep), n.Texto("CEP_CLIENTE")},
                  {P(p.entrada), n.Data("DATA_ENTRADA")},
                  {P(p.cidade), n.Texto("CIDADE_CLIENTE")},
                  {P(p.fone), n.Texto("FONE_CLIENTE")},
                  {P(p.uf), n.Texto("UF_CLIENTE")},
                  {P(p.inscricao), n.Texto("INSCRICAO_ESTADUAL_CLIENTE")}});
}

void NumeroPe(TNotaDevolucao& n, const Posicoes& p) {
  n.RD.ImpF(p.numeroPe.Linha, p.numeroPe.Coluna, n.NumeroImpresso(), {expandido});
}

// The item area, spread over as many pages as its rows need: 14 rows on the
// first page, 13 after the carried total on each further one.
class ItensFormularioBrantel {
 public:
  ItensFormularioBrantel(TNotaDevolucao& n, const Posicoes& p)
      : n_(n), p_(p), rd_(n.RD), q_(n.Itens) {}

  void Imprime() {
    int linhas = 0;
    for (q_.First(); !q_.Eof(); q_.Next()) ++linhas;
    q_.First();
    const double paginas = std::ceil(linhas / 13.0);
    double restantes = paginas, contador = 0;
    int linha = p_.primeira, naPagina = 0, transportado = 0;
    bool pendente = false;
    double total = 0;
    for (; !q_.Eof(); q_.Next()) {
      ++linha;
      if (pendente && Centavos(total) > 0) {
        rd_.Imp(linha, 10, "DE TRANSPORTE .....  " + FormatFloat("###,##0.00", total));
        transportado = 1;
        pendente = false;
        ++linha;
      }
      ++naPagina;
      LinhaFormularioBrantel(linha);
      total += V("VALOR_TOTAL_PRODUTO");
      if (linhas > 13 && naPagina > 13 - transportado) {
        pendente = true;
        ++linha;
        rd_.Imp(linha, 28, "A TRANSPORTAR....    " + FormatFloat("##,###,##0.00", total));
        if (restantes != 0) {
          ++contador;
          Continua(contador, paginas);
          rd_.Novapagina();
          rd_.Imp(n_.Folha.Xx.Linha, n_.Folha.Xx.Coluna, "XX");
          rd_.ImpF(n_.Folha.Numero.Linha, n_.Folha.Numero.Coluna, n_.NumeroImpresso(), {expandido});
          CabecalhoNota(n_, p_);
          linha = p_.continuacao;
          --restantes;
          naPagina = 0;
        }
      }
    }
    n_.Folhas = static_cast<int>(paginas);
  }

 private:
  std::string T(const char* c) const { return q_.FieldByName(c)->AsString(); }
  double V(const char* c) const { return q_.FieldByName(c)->AsFloat(); }

  void LinhaFormularioBrantel(int& linha) {
    if (!T("CODIGO_PRODUTO").empty()) {
      rd_.Imp(linha, p_.colCodigo, RetRec(FormatFloat("#######", V("CODIGO_PRODUTO")), 7));
      rd_.Imp(linha, p_.colDescricao, Copy(T("DESCRICAO_PRODUTO"), 1, 40));
      if (p_.colPeso)
        rd_.Imp(linha, p_.colPeso, RetRec(FormatFloat("#,###,###.000", V("PESO")), 12));
      rd_.Imp(linha, p_.colSituacao, T("CODIGO_SITUACAO_TRIBUTARIA"));
      rd_.Imp(linha, p_.colUnidade, Copy(T("CODIGO_UNIDADE_MEDIDA"), 1, 3));
      rd_.Imp(linha, p_.colQuantidade, RetRec(FormatFloat("00#.###", V("QUANTIDADE")), 7));
      rd_.Imp(linha, p_.colUnitario,
              RetRec(FormatFloat("###,###,##0.00", V("VALOR_UNITARIO")), 10));
      rd_.Imp(linha, p_.colTotal,
              RetRec(FormatFloat("###,###,##0.00", V("VALOR_TOTAL_PRODUTO")), 10));
      rd_.Imp(linha, p_.colAliquota, FormatFloat(p_.formatoAliquota, V("ALIQUOTA_ICMS")));
      if (p_.colAliquotaIpi) {
        rd_.Imp(linha, p_.colAliquotaIpi, FormatFloat("#0", V("ALIQUOTA_IPI")));
        rd_.Imp(linha, p_.colValorIpi, FormatFloat("###,###,##0.00", V("VALOR_IPI")));
      }
    } else if (T("OBSERVACAO").empty()) {
      rd_.Imp(linha, 12, Copy(T("DESCRICAO_PRODUTO"), 1, 40));
      if (V("VALOR_DESCONTO") > 0)
        rd_.Imp(linha, 120, RetRec(FormatFloat("#,0.00;0", V("VALOR_DESCONTO")), 10));
    } else {
      ImprimeLinhasTexto(rd_, 2, T("OBSERVACAO"), linha);
    }
  }

  // The foot of a page the note goes on from: no totals yet.
  void Continua(double pagina, double paginas) {
    rd_.Imp(p_.autorizacao.Linha, p_.autorizacao.Coluna, kAutorizacao);
    for (int l : {p_.totais1, p_.totais2})
      for (const auto& [coluna, n] : Boxes()) rd_.Imp(l, coluna, std::string(n, '*'));
    for (const auto& [l, colunas] : p_.asteriscos)
      for (const auto& [coluna, n] : colunas) rd_.Imp(l, coluna, std::string(n, '*'));
    rd_.Imp(p_.folha.Linha, p_.folha.Coluna,
            "Folha " + FormatFloat("00", pagina) + " / " + FormatFloat("00", paginas) +
                " - Continua...");
    NumeroPe(n_, p_);
  }

  TNotaDevolucao& n_;
  const Posicoes& p_;
  TRDprint& rd_;
  TQuery& q_;
};

// The family's items and discounts, then the referenced notes' body text;
// the chemicals form also reads each item's IPI.
std::string SqlItens(bool ipi) {
  std::string familia = ItensDevolucaoSemOrdem();
  if (ipi) {
    familia =
        SubstituiTexto(familia, "0 VALOR_DESCONTO",
                       "0 VALOR_DESCONTO, ITEM_SAIDA_PRODUTO.VALOR_IPI, PRODUTO.ALIQUOTA_IPI");
    familia = SubstituiTexto(familia, "NSD.VALOR\n", "NSD.VALOR, 0, 0\n");
  }
  return familia + SubstituiTexto(kSqlCorpoNotasBrantel, "{ipi}", ipi ? ", 0, 0" : "");
}

TFolhaDevolucao FolhaFormularioBrantel(TFormularioBrantel formulario) {
  const Posicoes& p = Da(formulario);
  TFolhaDevolucao f;
  f.Linhas = 66;
  f.Colunas = formulario == TFormularioBrantel::BrantelCP ? 166 : 96;
  f.Espacamento = Seis;
  f.Fonte = S20cpp;
  f.PerguntaImpressora = true;
  f.Setup = false;
  f.Substituicao = false;
  f.ColunasCabecalho = kSqlObservacaoDevolucao;
  f.SituacaoDaNota = true;
  if (formulario == TFormularioBrantel::Brantel) f.Marca = kMarca;
  f.SqlItens = SqlItens(formulario == TFormularioBrantel::Quimica);
  switch (formulario) {
    case TFormularioBrantel::BrantelCP:
      f.Xx = {8, 102};
      f.Numero = {4, 144};
      break;
    case TFormularioBrantel::Quimica:
      f.Xx = {4, 108};
      f.Numero = {4, 144};
      break;
    default:
      f.Xx = {4, 123};
      f.Numero = {4, 144};
  }
  if (formulario == TFormularioBrantel::BrantelCP)
    f.NumeroNota = [](TNotaDevolucao& n) {
      if (ValorConfiguracao("controla_formulario").AsFloat() != 1 ||
          n.Texto("SITUACAO_DEVOLUCAO") == "I")
        return n.Valor("NOTA_ENTRADA");
      Owned<TQuery> q = AbreQuery(kSqlNumeroNotaBrantelCP,
                                  {{"codigo_empresa", Variant(n.Valor("CODIGO_EMPRESA"))}});
      return q->IsEmpty() ? 0.0 : q->FieldByName("numero_nota")->AsFloat();
    };
  f.Cabecalho = [formulario](TNotaDevolucao& n) { CabecalhoNota(n, Da(formulario)); };
  f.AreaItens = [formulario](TNotaDevolucao& n) {
    ItensFormularioBrantel(n, Da(formulario)).Imprime();
  };
  f.LinhaTotais1 = p.totais1;
  f.LinhaTotais2 = p.totais2;
  const int colunas[5] = {12, 44, 80, 110, 138};
  for (int i = 0; i < 5; ++i) f.ColTotais[i] = f.ColTotais2[i] = colunas[i];
  f.Transporte = [formulario](TNotaDevolucao& n) {
    const Posicoes& p = Da(formulario);
    TRDprint& rd = n.RD;
    ImpCamposLinha(rd,
                   {{{p.transporte1, p.colTransportadora}, n.Texto("RAZAO_SOCIAL_TRANSPORTADORA")},
                    {{p.transporte1, p.colTipoFrete}, n.Texto("TIPO_FRETE")},
                    {{p.transporte1, p.colPlaca}, n.Texto("PLACA_VEICULO"), {comp12}},
                    {{p.transporte1, 128}, n.Texto("CGC_TRANSPORTADORA")},
                    {{p.transporte2, p.colTransportadora}, n.Texto("ENDERECO_TRANSPORTADORA")},
                    {{p.transporte2, p.colCidade}, n.Texto("CIDADE_TRANSPORTADORA")},
                    {{p.transporte2, p.colUf}, n.Texto("UF_TRANSPORTADORA")},
                    {{p.transporte2, 128}, n.Texto("INSCRICAO_ESTADUAL_TRANSP")}});
    // The species stops a blank before the brand.
    ImpCamposLinha(rd,
                   {{{p.volumes, 12}, n.Texto("QUANTIDADE_VOLUMES")},
                    {{p.volumes, p.colEspecie}, n.Texto("ESPECIE_VOLUMES")}},
                   {{p.volumes, p.colMarca}});
    rd.Imp(p.volumes, p.colMarca, "BRANTEL");
    if (p.pesos) {
      rd.Imp(p.volumes, 96, n.Peso("PESO_BRUTO"));
      rd.Imp(p.volumes, 118, n.Peso("PESO_LIQUIDO"));
    }
    if (n.Folhas > 1)
      rd.Imp(p.folha.Linha, p.folha.Coluna,
             "Folha " + FormatFloat("00", n.Folhas) + " / " + FormatFloat("00", n.Folhas));
  };
  f.PrimeiraReferencia = f.LinhaTitulo = 53;
  f.UltimaReferencia = 57;
  f.ColReferencia = 23;
  f.Adicional = [formulario](TNotaDevolucao& n) { NumeroPe(n, Da(formulario)); };
  return f;
}

}  // namespace

void ImprimeNotasDevolucaoBrantel(TComponent* Owner, TRDprint* RD, TFormularioBrantel Formulario) {
  // Only the return the clerk stands on decides: the chemicals plant's
  // returns take the whole job to its own form.
  if (Formulario == TFormularioBrantel::Brantel && EmpresaDaDevolucaoAtual(Owner, kMarca) == 6) {
    Impressao_Nota_Devolucao_Brantel_Quimica(Owner, RD);
    Abort();
  }
  static const TFolhaDevolucao brantel = FolhaFormularioBrantel(TFormularioBrantel::Brantel),
                               cp = FolhaFormularioBrantel(TFormularioBrantel::BrantelCP),
                               quimica = FolhaFormularioBrantel(TFormularioBrantel::Quimica);
  ImprimeNotasDevolucao(Owner, RD,
                        Formulario == TFormularioBrantel::BrantelCP ? cp
                        : Formulario == TFormularioBrantel::Quimica ? quimica
                                                                    : brantel);
}

}  // namespace vorta
