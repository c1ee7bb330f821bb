#include "layouts/avulsas/FormularioUlvenorAvulsa.h"

#include <string>

#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasTexto.h"
#include "layouts/CamposLinha.h"
#include "layouts/NumeracaoNota.h"
#include "layouts/avulsas/NotaAvulsaLayout.h"
#include "layouts/avulsas/QuebraNotaAvulsa.h"
#include "layouts/notas_saida/ImpressaoNotaSaida.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"
#include "platform/report/RDprint.h"
#include "standalone/note/U_Nota_Avulsa.h"

namespace vorta {

namespace {

const char* const kSqlPropriedadeUlvenor = R"sql(
SELECT P.ENDERECO, NVL(P.BAIRRO, '.') BAIRRO,
       NVL(P.INSCRICAO_ESTADUAL, P.INSCRICAO_PRODUTOR) INSCRICAO_PRODUTOR,
       NVL(P.CIDADE, '.') CIDADE, P.CEP, NVL(P.UF, '.') UF, P.CNPJ
  FROM VORTA_COOP.PROPRIEDADE_RURAL P
 WHERE P.ID_PROPRIEDADE_RURAL = :propriedade
)sql";

// Notes of any origin with an order category; the client's address, unless
// the run's rural property replaces it.
const char* const kSqlNotasUlvenor = R"sql(
SELECT NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA.SITUACAO, NOTA_SAIDA.NOTA_SAIDA,
       NOTA_SAIDA.CODIGO_EMPRESA, NOTA_SAIDA.DATA_EMISSAO, NOTA_SAIDA.DATA_SAIDA,
       NOTA_SAIDA.OBSERVACOES_CORPO, NOTA_SAIDA.TOTAL_PRODUTOS, NOTA_SAIDA.FRETE,
       NOTA_SAIDA.VALOR_IPI, NOTA_SAIDA.VALOR_TOTAL, NOTA_SAIDA.PLACA_VEICULO,
       NOTA_SAIDA.QUANTIDADE_VOLUMES, NOTA_SAIDA.ESPECIE_VOLUMES, NOTA_SAIDA.PESO_BRUTO,
       NOTA_SAIDA.PESO_LIQUIDO, DECODE(NOTA_SAIDA.TIPO_FRETE, 'C', '1', '2') TIPO_FRETE,
       CL.CODIGO_CLIENTE, CL.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE,
       CL.ENDERECO || ' ' || CL.NUMERO ENDERECO_CLIENTE, CL.BAIRRO BAIRRO_CLIENTE,
       DECODE(CL.UF, 'EX', NULL, CL.INSCRICAO_ESTADUAL) INSCRICAO_ESTADUAL_CLIENTE,
       CL.CIDADE CIDADE_CLIENTE, DECODE(CL.UF, 'EX', NULL, CL.CEP) CEP_CLIENTE,
       DECODE(CL.UF, 'EX', NULL, CL.UF) UF_CLIENTE, DECODE(CL.UF, 'EX', NULL, CL.CGC) CGC_CLIENTE,
       DECODE(CL.UF, 'EX', NULL, CL.FONE) FONE_CLIENTE, CL.UF UF_CADASTRO,
       T.RAZAO_SOCIAL RAZAO_SOCIAL_TRANSPORTADORA,
       T.ENDERECO || ' ' || T.NUMERO ENDERECO_TRANSPORTADORA, T.CIDADE CIDADE_TRANSPORTADORA,
       T.UF UF_TRANSPORTADORA, T.CGC CGC_TRANSPORTADORA,
       T.INSCRICAO_ESTADUAL INSCRICAO_ESTADUAL_TRANSP,
       VORTA_VEN.CODIGO_NATUREZA(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) CODIGO_NATUREZA_OPERACAO,
       VORTA_VEN.DESCRICAO_NATUREZA(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) DESCRICAO_NATUREZA_OPERACAO,
       VORTA_FIS.BASE_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) BASE_ICMS,
       VORTA_FIS.VALOR_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) IMPOSTO_ICMS,
       VORTA_FIS.BASE_ICMS_SUBSTITUICAO(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) BASE_ICMS_SUBSTITUICAO,
       VORTA_FIS.VALOR_ICMS_SUBSTITUICAO(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) IMPOSTO_ICMS_SUBSTITUICAO
  FROM VORTA_MAT.NOTA_SAIDA, VORTA_FIN.CLIENTE CL, VORTA_VEN.CATEGORIA_PEDIDO CP,
       VORTA_VEN.TRANSPORTADORA T, VORTA_FIN.TIPO_CLIENTE TC
 WHERE NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM VORTA.CLAUSULA_IN WHERE CHAVE = 0)
   AND CL.CODIGO_CLIENTE = NOTA_SAIDA.CODIGO_CLIENTE
   AND CP.SEQUENCIAL_CATEGORIA_PEDIDO = NOTA_SAIDA.SEQUENCIAL_CATEGORIA_PEDIDO
   AND T.SEQUENCIAL_TRANSPORTADORA (+) = NOTA_SAIDA.SEQUENCIAL_TRANSPORTADORA
   AND TC.SEQUENCIAL_TIPO_CLIENTE (+) = CL.SEQUENCIAL_TIPO_CLIENTE
)sql";

// The note's items, then its ICMS-group texts (item key 0).
const char* const kSqlLinhasUlvenor = R"sql(
SELECT L.*
  FROM (SELECT NULL OBSERVACAO, I.SEQUENCIAL_ITEM_NOTA_SERVICO ID_ITEM_SAIDA_PRODUTO,
               I.CODIGO_SITUACAO_TRIBUTARIA, I.CODIGO_UNIDADE_MEDIDA, I.QUANTIDADE,
               I.VALOR_UNITARIO, I.DESCRICAO NOME_PRODUTO, I.ICMS ALIQUOTA_ICMS,
               I.VALOR_TOTAL VALOR_TOTAL_PRODUTO, I.CODIGO_PRODUTO, I.IPI ALIQUOTA_IPI,
               I.IPI_VALOR VALOR_IPI, 1 PARTE
          FROM VORTA_MAT.ITEM_NOTA_SERVICO I
         WHERE I.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota
        UNION ALL
        SELECT G.OBSERVACAO, 0, NULL, NULL, 0, 0, NULL, NULL, 0, NULL, NULL, 0, 2
          FROM (
)sql";
const char* const kSqlLinhasUlvenorFim = R"sql(
) G) L
 ORDER BY L.PARTE, L.ID_ITEM_SAIDA_PRODUTO
)sql";

// The fiscal post of the note's company, which the forms print at the foot.
const char* const kSqlPostoFiscalUlvenor = R"sql(
SELECT CODIGO_POSTO_FISCAL FROM VORTA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :empresa
)sql";

const char* const kSqlPrimeiroTituloUlvenor = R"sql(
SELECT T.SEQUENCIAL_TITULO_RECEBER, T.NUMERO_TITULO, T.DATA_VENCIMENTO, T.VALOR
  FROM VORTA_FIN.TITULO_RECEBER T, VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER R
 WHERE R.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA
   AND T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER
 ORDER BY T.DATA_VENCIMENTO
)sql";

const char* const kValorUlvenorAvulsa = "###,###,##0.00";
constexpr int kLinhasForm = 14;

struct AnuladaUlvenorAvulsa {
  int linha, coluna, quantos;
};
constexpr AnuladaUlvenorAvulsa kAnuladas[] = {
    {41, 24, 6},  {41, 52, 6},  {41, 72, 6},  {41, 94, 6}, {41, 115, 6}, {43, 24, 6},  {43, 52, 6},
    {43, 94, 6},  {43, 115, 6}, {46, 24, 16}, {46, 95, 3}, {46, 114, 8}, {48, 24, 16}, {48, 81, 7},
    {48, 114, 9}, {50, 30, 3},  {50, 46, 5},  {50, 83, 7}, {50, 102, 7}, {50, 119, 7}};

class Ulvenor {
 public:
  Ulvenor(TComponent* owner, TRDprint& rd, const FormularioUlvenor& f)
      : owner_(owner),
        rd_(rd),
        f_(f),
        quebra_(
            rd, kLinhasForm, [this](int& l) { NovaForma(l); }, 32, 32, false) {}

  void Imprime() {
    (void)owner_;
    const double idPropriedade = F_Nota_Avulsa ? F_Nota_Avulsa->id_propriedade : 0;
    propriedade_ = AbreQuery(kSqlPropriedadeUlvenor, {{"propriedade", Variant(idPropriedade)}});
    Owned<TQuery> notas = AbreQuery(kSqlNotasUlvenor);
    rd_.FonteTamanhoPadrao = S17cpp;
    rd_.TamanhoQteLPP = Oito;
    rd_.TamanhoQteLinhas = 68;
    rd_.TamanhoQteColunas = 80;
    rd_.Abrir();
    const bool numeraSistema = ValorConfiguracao("controla_formulario").AsFloat() == 0;
    // The notes numbered so far are committed under the numbers laid out
    // on them.
    PercorreNotasAvulsas(rd_, *notas, [&] {
      n_ = notas.get();
      numero_ = n_->FieldByName("NOTA_SAIDA")->AsFloat();
      Owned<TQuery> posto = AbreQuery(
          kSqlPostoFiscalUlvenor, {{"empresa", n_->FieldByName("CODIGO_EMPRESA")->AsVariant()}});
      posto_ = "CODIGO DO POSTO FISCAL: " +
               (posto->IsEmpty() ? "" : posto->FieldByName("CODIGO_POSTO_FISCAL")->AsString());
      if (numeraSistema && S("SITUACAO") != "I") Numera();
      Nota();
    });
  }

 private:
  std::string S(const char* campo) const { return n_->FieldByName(campo)->AsString(); }
  static std::string Um(TQuery& q, const char* campo) { return q.FieldByName(campo)->AsString(); }
  static double Num(TQuery& q, const char* campo) { return q.FieldByName(campo)->AsFloat(); }
  bool ComPropriedade() const { return !propriedade_->IsEmpty(); }
  // A client's value, or the run's rural property's in its place.
  std::string Cliente(const char* campo, const char* daPropriedade) const {
    return ComPropriedade() ? propriedade_->FieldByName(daPropriedade)->AsString() : S(campo);
  }
  std::string Documento() const {
    if (S("UF_CADASTRO") == "EX") return "";
    const std::string cnpj = ComPropriedade() ? propriedade_->FieldByName("CNPJ")->AsString() : "";
    return cnpj.empty() ? S("CGC_CLIENTE") : cnpj;
  }
  std::string Numero() const {
    const std::string t = FloatToStr(numero_);
    return t.size() > 6 ? t.substr(t.size() - 6) : t;
  }

  void Numera() {
    NumeraNotaTravada(n_->FieldByName("CODIGO_EMPRESA")->AsVariant(), true, [this](double numero) {
      numero_ = numero;
      MarcaNotaImpressa(*n_, numero_, Variant(Cliente("UF_CLIENTE", "UF")));
    });
  }

  void Nota() {
    const Variant seq = n_->FieldByName("SEQUENCIAL_NOTA_SAIDA")->AsVariant();
    Owned<TQuery> linhas = AbreQuery(
        std::string(kSqlLinhasUlvenor) + kSqlObservacaoGrupoIcmsNotaAvulsa + kSqlLinhasUlvenorFim,
        {{"sequencial_nota", seq}});
    double contagem = 0;
    for (; !linhas->Eof(); linhas->Next())
      contagem += linhas->FieldByName("OBSERVACAO")->IsNull() ||
                          TamanhoTexto(Um(*linhas, "OBSERVACAO")) <= 55
                      ? 1
                      : 2;
    linhas->First();
    quebra_.Inicia(contagem);
    Cabecalho(true);
    PrimeiroTitulo(seq);
    linha_ = 19;
    while (!linhas->Eof()) {
      Linha(*linhas);
      linhas->Next();
      // A last row that fills its form opens no form without rows.
      if (!linhas->Eof()) quebra_.Verifica(linha_);
    }
    const std::string corpo = TextoEmUmaLinha(S("OBSERVACOES_CORPO"));
    for (int k = 0; k < 4; ++k) rd_.Imp(35 + k, 33, Fatia(corpo, static_cast<size_t>(k) * 80, 80));
    Totais();
    Rodape();
  }

  void Linha(TQuery& l) {
    ++quebra_.linhasPagina;
    if (Num(l, "ID_ITEM_SAIDA_PRODUTO") != 0) Item(l);
    ++linha_;
    if (l.FieldByName("OBSERVACAO")->IsNull()) return;
    const std::string t = Um(l, "OBSERVACAO");
    const bool longa = TamanhoTexto(t) > 55;
    for (const std::string& f : {longa ? Fatia(t, 0, 55) : t, longa ? Fatia(t, 55, 100) : ""}) {
      if (f.empty()) continue;
      quebra_.Acrescenta(linha_);
      rd_.ImpF(linha_, 24, f, {comp17});
      ++linha_;
    }
  }

  static std::string Taxa(TQuery& l, const char* campo) {
    return l.FieldByName(campo)->IsNull() ? "%" : FormatFloat("0", Num(l, campo)) + "%";
  }

  void Item(TQuery& i) {
    rd_.Imp(linha_, 24, AlinhaDireita(Um(i, "CODIGO_PRODUTO"), 7));
    rd_.Imp(linha_, f_.situacao, Um(i, "CODIGO_SITUACAO_TRIBUTARIA"));
    rd_.Imp(linha_, f_.unidade, Um(i, "CODIGO_UNIDADE_MEDIDA"));
    // The new form's boxes share columns (unit and quantity, quantity and
    // unit price, IPI rate and value): the values print without their
    // padding, so that none erases its neighbour.
    ImprimeDireita(rd_, linha_, f_.quantidade, FormatFloat(",0.00", Num(i, "QUANTIDADE")), 10);
    ImprimeDireita(rd_, linha_, f_.unitario, FormatFloat("#,##0.00####", Num(i, "VALOR_UNITARIO")),
                   12);
    ImprimeDireita(rd_, linha_, f_.total,
                   FormatFloat(kValorUlvenorAvulsa, Num(i, "VALOR_TOTAL_PRODUTO")), 11);
    ImprimeDireita(rd_, linha_, f_.icms, Taxa(i, "ALIQUOTA_ICMS"), f_.larguraIcms);
    if (f_.ipi > 0) {
      ImprimeDireita(rd_, linha_, f_.ipi, Taxa(i, "ALIQUOTA_IPI"), 3);
      ImprimeDireita(rd_, linha_, f_.ipi + 2, FormatFloat("###,##0.00", Num(i, "VALOR_IPI")), 9);
    }
    quebra_.total += Num(i, "VALOR_TOTAL_PRODUTO");
    const std::string d = TextoEmUmaLinha(TiraCaracteresEspeciais(Um(i, "NOME_PRODUTO")));
    rd_.Imp(linha_, 33, Fatia(d, 0, 40));
    for (size_t inicio = 40; inicio < 200 && TamanhoTexto(d) > inicio; inicio += 40) {
      ++linha_;
      quebra_.Continua(linha_);
      rd_.Imp(linha_, 33, Fatia(d, inicio, 40));
    }
  }

  void Cabecalho(bool primeira) {
    rd_.Imp(3, 104, "X");
    rd_.Imp(3, 130, Numero());
    const std::string cep = Cliente("CEP_CLIENTE", "CEP");
    ImpCamposLinha(rd_, {{{8, 24}, Fatia(S("DESCRICAO_NATUREZA_OPERACAO"), 0, 25)},
                         {{8, 50}, S("CODIGO_NATUREZA_OPERACAO")},
                         {{11, 24}, S("CODIGO_CLIENTE") + "- " + S("RAZAO_SOCIAL_CLIENTE")},
                         {{11, 101}, Documento()},
                         {{11, 126}, S("DATA_EMISSAO")},
                         {{13, 24}, Cliente("ENDERECO_CLIENTE", "ENDERECO")},
                         {{13, 81}, Cliente("BAIRRO_CLIENTE", "BAIRRO")},
                         {{13, 109}, primeira ? cep : PontuaCEP(cep)},
                         {{13, 126}, Fatia(S("DATA_SAIDA"), 0, 10)},
                         {{15, 24}, Cliente("CIDADE_CLIENTE", "CIDADE")},
                         {{15, 75}, S("FONE_CLIENTE")},
                         {{15, 92}, Cliente("UF_CLIENTE", "UF")},
                         {{15, 102}, Cliente("INSCRICAO_ESTADUAL_CLIENTE", "INSCRICAO_PRODUTOR")},
                         {{15, 126}, Fatia(S("DATA_SAIDA"), 10, 20)}});
  }

  void PrimeiroTitulo(const Variant& seq) {
    Owned<TQuery> t = AbreQuery(kSqlPrimeiroTituloUlvenor, {{"SEQUENCIAL_NOTA_SAIDA", seq}});
    if (t->Eof()) return;
    const std::string numero = Um(*t, "NUMERO_TITULO");
    const size_t traco = numero.find('-');
    rd_.Imp(16, 45,
            "Titulo : " + FloatToStr(numero_) + "-" +
                (traco == std::string::npos ? numero : numero.substr(traco + 1)) +
                "  VENC : " + Um(*t, "DATA_VENCIMENTO") + " Valor : " + Um(*t, "VALOR"));
  }

  void Rodape() {
    rd_.Imp(50, 64, "DIVERSAS");
    rd_.Imp(53, 78, posto_);
    rd_.Imp(64, 124, Numero());
  }

  void NovaForma(int& linha) {
    for (const AnuladaUlvenorAvulsa& a : kAnuladas)
      rd_.Imp(a.linha, a.coluna, ReplicaCaracter(u'*', a.quantos));
    Rodape();
    rd_.Novapagina();
    Cabecalho(false);
    linha = 18;
  }

  void Totais() {
    // The products' and the note's totals share their box's columns with
    // the ICMS substitution and the IPI: no value prints its padding.
    auto V = [this](int linha, int coluna, const char* campo, int largura) {
      ImprimeDireita(rd_, linha, coluna,
                     FormatFloat(kValorUlvenorAvulsa, n_->FieldByName(campo)->AsFloat()), largura);
    };
    V(41, 24, "BASE_ICMS", 15);
    V(41, 41, "IMPOSTO_ICMS", 15);
    V(41, 72, "BASE_ICMS_SUBSTITUICAO", 15);
    V(41, 102, "IMPOSTO_ICMS_SUBSTITUICAO", 15);
    V(41, 105, "TOTAL_PRODUTOS", 21);
    V(43, 24, "FRETE", 15);
    rd_.Imp(43, 52, "0,00");
    V(43, 94, "VALOR_IPI", 12);
    V(43, 105, "VALOR_TOTAL", 21);
    // A carrier's name or address as long as the register keeps it ends a
    // blank before the next field of its line.
    ImpCamposLinha(rd_, {{{46, 24}, S("RAZAO_SOCIAL_TRANSPORTADORA")},
                         {{46, 91}, S("TIPO_FRETE")},
                         {{46, 95}, S("PLACA_VEICULO")},
                         {{46, 109}, S("UF_TRANSPORTADORA")},
                         {{46, 114}, S("CGC_TRANSPORTADORA")},
                         {{48, 24}, S("ENDERECO_TRANSPORTADORA")},
                         {{48, 81}, S("CIDADE_TRANSPORTADORA")},
                         {{48, 114}, S("INSCRICAO_ESTADUAL_TRANSP")}});
    // The species stops a blank before the form's "DIVERSAS" and the
    // weights, which print whole.
    ImpCamposLinha(rd_, {{{50, 30}, S("QUANTIDADE_VOLUMES")}, {{50, 46}, S("ESPECIE_VOLUMES")}},
                   {{50, 64}, {50, 102}, {50, 119}});
    rd_.Imp(50, 102,
            AlinhaDireita(FormatFloat("#,##0.000", n_->FieldByName("PESO_BRUTO")->AsFloat()), 9));
    rd_.Imp(50, 119,
            AlinhaDireita(FormatFloat("#,##0.000", n_->FieldByName("PESO_LIQUIDO")->AsFloat()), 9));
  }

  TComponent* owner_;
  TRDprint& rd_;
  const FormularioUlvenor& f_;
  QuebraNotaAvulsa quebra_;
  Owned<TQuery> propriedade_;
  TQuery* n_ = nullptr;
  std::string posto_;
  double numero_ = 0;
  int linha_ = 0;
};

}  // namespace

void ImprimeFormularioUlvenor(TComponent* Owner, TRDprint& RD,
                              const FormularioUlvenor& Formulario) {
  Ulvenor(Owner, RD, Formulario).Imprime();
}

}  // namespace vorta
