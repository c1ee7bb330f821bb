#include "layouts/avulsas/U_Impressao_Nota_Avulsa_Dalverin.h"

#include <string>

#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasSessao.h"
#include "frame/RotinasTexto.h"
#include "layouts/CamposLinha.h"
#include "layouts/avulsas/NotaAvulsaLayout.h"
#include "layouts/avulsas/QuebraNotaAvulsa.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"
#include "platform/report/RDprint.h"

namespace vorta {

namespace {

const char* const kValorDalverin = "###,###,##0.00";
constexpr int kPrimeiraLinhaItemDalverin = 21;

const char* const kSqlNotasDalverin = R"sql(
SELECT NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA.NOTA_SAIDA, NOTA_SAIDA.DATA_SAIDA,
       NOTA_SAIDA.DATA_EMISSAO, NOTA_SAIDA.TOTAL_PRODUTOS, NOTA_SAIDA.VALOR_TOTAL,
       NOTA_SAIDA.OBSERVACOES, NOTA_SAIDA.DESCONTO, NOTA_SAIDA.FRETE,
       NOTA_SAIDA.DESPESAS_ACESSORIAS, NOTA_SAIDA.OBSERVACOES_CORPO,
       NOTA_SAIDA.OBSERVACOES_ADICIONAIS, NOTA_SAIDA.QUANTIDADE_VOLUMES,
       NOTA_SAIDA.ESPECIE_VOLUMES, NOTA_SAIDA.MARCA,
       DECODE(NOTA_SAIDA.TIPO_FRETE, 'C', '1', '2') TIPO_FRETE, NOTA_SAIDA.PESO_BRUTO,
       NOTA_SAIDA.PESO_LIQUIDO, NOTA_SAIDA.VALOR_IPI, NOTA_SAIDA.PLACA_VEICULO,
       CLIENTE.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE,
       CLIENTE.ENDERECO || ' ' || CLIENTE.NUMERO ENDERECO_CLIENTE,
       CLIENTE.BAIRRO BAIRRO_CLIENTE, CLIENTE.CIDADE CIDADE_CLIENTE, CLIENTE.TIPO_PESSOA,
       CLIENTE.SUFRAMA,
       DECODE(CLIENTE.UF,'EX','',CLIENTE.CGC) CGC_CLIENTE,
       DECODE(CLIENTE.UF,'EX','',CLIENTE.INSCRICAO_ESTADUAL) INSCRICAO_ESTADUAL_CLIENTE,
       DECODE(CLIENTE.UF,'EX','',CLIENTE.FONE) FONE_CLIENTE,
       DECODE(CLIENTE.UF,'EX','',CLIENTE.CEP) CEP_CLIENTE,
       DECODE(CLIENTE.UF,'EX','',CLIENTE.UF) UF_CLIENTE,
       T.RAZAO_SOCIAL RAZAO_SOCIAL_TRANSPORTADORA,
       T.ENDERECO || ' ' || T.NUMERO ENDERECO_TRANSPORTADORA,
       T.BAIRRO BAIRRO_TRANSPORTADORA, T.CIDADE CIDADE_TRANSPORTADORA, T.CEP CEP_TRANSPORTADORA,
       T.UF UF_TRANSPORTADORA, T.CGC CGC_TRANSPORTADORA,
       T.INSCRICAO_ESTADUAL INSCRICAO_ESTADUAL_TRANSP,
       VORTA_VEN.CODIGO_NATUREZA(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) CODIGO_NATUREZA_OPERACAO,
       VORTA_VEN.DESCRICAO_NATUREZA(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) DESCRICAO_NATUREZA_OPERACAO,
       VORTA_FIS.ALIQUOTA_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) ALIQUOTA_ICMS,
       VORTA_FIS.BASE_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) BASE_ICMS,
       VORTA_FIS.VALOR_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) IMPOSTO_ICMS,
       VORTA_FIS.VALOR_IPI(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) VALOR_TOTAL_IPI,
       CP.DESCRICAO DESCRICAO_CATEGORIA
  FROM VORTA_MAT.NOTA_SAIDA, VORTA_FIN.CLIENTE, VORTA_VEN.TRANSPORTADORA T,
       VORTA_VEN.CATEGORIA_PEDIDO CP, VORTA_FIN.TIPO_CLIENTE TC
 WHERE NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM VORTA.CLAUSULA_IN WHERE CHAVE = 0)
   AND CLIENTE.CODIGO_CLIENTE = NOTA_SAIDA.CODIGO_CLIENTE
   AND CP.SEQUENCIAL_CATEGORIA_PEDIDO = NOTA_SAIDA.SEQUENCIAL_CATEGORIA_PEDIDO
   AND T.SEQUENCIAL_TRANSPORTADORA (+) = NOTA_SAIDA.SEQUENCIAL_TRANSPORTADORA
   AND TC.SEQUENCIAL_TIPO_CLIENTE (+) = CLIENTE.SEQUENCIAL_TIPO_CLIENTE
)sql";

// The items, then the ICMS-group texts that apply to them as rows of their
// own: without a product code they come last, on any database.
const char* const kSqlItensDalverin = R"sql(
 SELECT V.* FROM ( 
SELECT NULL OBSERVACAO, I.SEQUENCIAL_ITEM_NOTA_SERVICO ID_ITEM_SAIDA_PRODUTO,
       I.CODIGO_SITUACAO_TRIBUTARIA, I.CODIGO_UNIDADE_MEDIDA, I.QUANTIDADE, I.VALOR_UNITARIO,
       I.DESCRICAO NOME_PRODUTO, I.ICMS ALIQUOTA_ICMS, I.IPI ALIQUOTA_IPI, I.IPI_VALOR VALOR_IPI,
       I.VALOR_TOTAL VALOR_TOTAL_PRODUTO, C.CODIGO_CLASSIFICACAO, I.CODIGO_PRODUTO
  FROM VORTA_MAT.ITEM_NOTA_SERVICO I, VORTA_VEN.PRODUTO P, VORTA_FIS.CLASSIFICACAO_FISCAL C
 WHERE I.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota
   AND P.CODIGO_PRODUTO (+) = I.CODIGO_PRODUTO
   AND C.ID_CLASSIFICACAO_FISCAL (+) = P.ID_CLASSIFICACAO_FISCAL
 UNION ALL
 SELECT DISTINCT(ITEM_GRUPO_ICMS.OBSERVACAO) OBSERVACAO, 0, NULL, NULL, 0, 0, NULL, NULL, 0, 0,
       0, NULL, NULL
  FROM VORTA_VEN.ITEM_GRUPO_ICMS, VORTA_VEN.GRUPO_ICMS, VORTA_MAT.ESTADO, VORTA_MAT.NOTA_SAIDA,
       VORTA_MAT.ITEM_NOTA_SERVICO, VORTA_FIN.CLIENTE, VORTA_VEN.PRODUTO
 WHERE ESTADO.UF = CLIENTE.UF
   AND GRUPO_ICMS.SEQUENCIAL_GRUPO_ICMS = PRODUTO.SEQUENCIAL_GRUPO_ICMS
   AND ITEM_GRUPO_ICMS.SEQUENCIAL_GRUPO_ICMS = GRUPO_ICMS.SEQUENCIAL_GRUPO_ICMS
   AND NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota
   AND CLIENTE.CODIGO_CLIENTE = NOTA_SAIDA.CODIGO_CLIENTE
   AND ITEM_GRUPO_ICMS.SEQUENCIAL_CATEGORIA_PEDIDO = NOTA_SAIDA.SEQUENCIAL_CATEGORIA_PEDIDO
   AND ITEM_NOTA_SERVICO.SEQUENCIAL_NOTA_SAIDA = NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA
   AND PRODUTO.CODIGO_PRODUTO = ITEM_NOTA_SERVICO.CODIGO_PRODUTO
   AND ITEM_GRUPO_ICMS.DESTINO                     = ESTADO.CODIGO_REGIAO_UF
   AND ITEM_GRUPO_ICMS.CODIGO_SITUACAO_TRIBUTARIA = ITEM_NOTA_SERVICO.CODIGO_SITUACAO_TRIBUTARIA
   AND RTRIM(ITEM_GRUPO_ICMS.OBSERVACAO) IS NOT NULL
   ) V 
 ORDER BY V.CODIGO_PRODUTO
)sql";

// The note's titles in the order of their due dates (the dates' text,
// day first, would print the 8th before the 29th of the month before).
const char* const kSqlParcelasDalverin = R"sql(
SELECT V.* FROM (
 SELECT COUNT(N.SEQUENCIAL_NOTA_SAIDA) OVER() TOTAL_TITULOS,
       T.NUMERO_TITULO,
       T.VALOR VALOR_PARCELA,
       decode(C.impressao_vencimento_fat, 'O', TO_CHAR(T.DATA_VENCIMENTO_ORIGINAL), TO_CHAR(T.DATA_VENCIMENTO)) VENCIMENTO,
       decode(C.impressao_vencimento_fat, 'O', T.DATA_VENCIMENTO_ORIGINAL, T.DATA_VENCIMENTO) DATA_VENCIMENTO
  FROM VORTA_MAT.NOTA_SAIDA N, VORTA_FIN.TITULO_RECEBER T,
       VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER R, VORTA.CONFIG_VORTA C
 WHERE N.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA
   AND R.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA
   AND T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER
) V
ORDER BY V.DATA_VENCIMENTO
)sql";

const char* const kSqlMarcaDalverin = R"sql(
UPDATE VORTA_MAT.NOTA_SAIDA 
   SET SITUACAO = 'I' 
 WHERE SEQUENCIAL_NOTA_SAIDA = :1 
)sql";

const char* const kSqlMarcaSerieUDalverin = R"sql(
UPDATE VORTA_MAT.NOTA_SAIDA 
   SET SITUACAO = 'I' ,
       SERIE = 'U' 
 WHERE SEQUENCIAL_NOTA_SAIDA = :1 
)sql";

class Dalverin {
 public:
  explicit Dalverin(TRDprint& rd)
      : rd_(rd),
        quebra_(
            rd, 14, [this](int& linha) { NovaForma(linha); }, 28, 10, false) {}

  void Imprime() {
    Owned<TQuery> notas = AbreQuery(kSqlNotasDalverin);
    n_ = notas.get();
    rd_.FonteTamanhoPadrao = S17cpp;
    rd_.TamanhoQteLPP = Seis;
    rd_.TamanhoQteLinhas = 66;
    rd_.TamanhoQteColunas = 140;
    rd_.Abrir();
    // However the run ends no job stays open on the caller's printer
    // component: delivered with the run's marks, or dropped with none.
    EntregaNaTransacao(rd_, [&] {
      controla_ = ValorConfiguracao("controla_formulario").AsFloat() == 1;
      bool primeira = true;
      while (!n_->Eof()) {
        // Without controlled forms the run numbers its forms on from its
        // first note's number.
        if (controla_ || primeira) numero_ = F("NOTA_SAIDA");
        primeira = false;
        Nota();
        Marca();
        n_->Next();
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
  static std::string Direita(const std::string& texto, int n) { return AlinhaDireita(texto, n); }

  void Nota() {
    const Variant seq = n_->FieldByName("SEQUENCIAL_NOTA_SAIDA")->AsVariant();
    documento_ = DocumentoClienteNotaAvulsa(S("CGC_CLIENTE"), S("TIPO_PESSOA"));
    Owned<TQuery> itens = AbreQuery(kSqlItensDalverin, {{"sequencial_nota", seq}});
    double linhas = 0;
    for (; !itens->Eof(); itens->Next())
      linhas +=
          itens->FieldByName("OBSERVACAO")->IsNull() || TamanhoTexto(Um(*itens, "OBSERVACAO")) <= 55
              ? 1
              : 2;
    itens->First();
    quebra_.Inicia(linhas);
    Cabecalho(25);
    Parcelas(seq);
    int linha = kPrimeiraLinhaItemDalverin;
    for (; !itens->Eof(); itens->Next()) {
      ++quebra_.linhasPagina;
      if (Num(*itens, "ID_ITEM_SAIDA_PRODUTO") != 0)
        Item(*itens, linha);
      else
        Observacao(Um(*itens, "OBSERVACAO"), linha);
      quebra_.Verifica(linha);
    }
    Fechamento();
  }

  void Cabecalho(size_t natureza) {
    rd_.Imp(2, 90, "X");
    rd_.Imp(3, 124, NumeroCurtoNotaAvulsa(numero_));
    ImpCamposLinha(rd_, {{{7, 2}, Fatia(S("DESCRICAO_NATUREZA_OPERACAO"), 0, natureza)},
                         {{7, 47}, S("CODIGO_NATUREZA_OPERACAO")},
                         {{10, 2}, S("RAZAO_SOCIAL_CLIENTE")},
                         {{10, 90}, documento_},
                         {{10, 125}, S("DATA_EMISSAO")},
                         {{12, 2}, S("ENDERECO_CLIENTE")},
                         {{12, 65}, S("BAIRRO_CLIENTE")},
                         {{12, 104}, S("CEP_CLIENTE")},
                         {{12, 125}, Fatia(S("DATA_SAIDA"), 0, 10)},
                         {{14, 2}, S("CIDADE_CLIENTE")},
                         {{14, 84}, S("UF_CLIENTE")},
                         {{14, 90}, S("INSCRICAO_ESTADUAL_CLIENTE")},
                         {{14, 126}, FormatDateTime("hh:nn:ss", DataHoraServidor())}});
  }

  // Two titles a line from line 17, as many as the lines above the first
  // item line hold, so that none is printed over an item.
  void Parcelas(const Variant& seq) {
    Owned<TQuery> t = AbreQuery(kSqlParcelasDalverin, {{"SEQUENCIAL_NOTA_SAIDA", seq}});
    int linha = 17;
    for (int i = 0; !t->Eof(); ++i, t->Next()) {
      const bool segunda = i % 2 == 1;
      if (i > 0 && !segunda) ++linha;
      if (linha >= kPrimeiraLinhaItemDalverin) break;
      rd_.Imp(linha, segunda ? 70 : 2, Um(*t, "NUMERO_TITULO"));
      rd_.Imp(linha, segunda ? 89 : 24, Um(*t, "VENCIMENTO"));
      rd_.Imp(linha, segunda ? 108 : 44,
              Direita(FormatFloat(kValorDalverin, Num(*t, "VALOR_PARCELA")), 21));
    }
  }

  void Item(TQuery& i, int& linha) {
    rd_.Imp(linha, 1, Direita(Um(i, "CODIGO_PRODUTO"), 8));
    rd_.Imp(linha, 62, Um(i, "CODIGO_CLASSIFICACAO"));
    rd_.Imp(linha, 67, Um(i, "CODIGO_SITUACAO_TRIBUTARIA"));
    rd_.Imp(linha, 74, Um(i, "CODIGO_UNIDADE_MEDIDA"));
    rd_.Imp(linha, 84, Direita(FormatFloat(",0.00", Num(i, "QUANTIDADE")), 6));
    rd_.Imp(linha, 95, Direita(FormatFloat("#,##0.00####", Num(i, "VALOR_UNITARIO")), 12));
    rd_.Imp(linha, 115, Direita(FormatFloat(kValorDalverin, Num(i, "VALOR_TOTAL_PRODUTO")), 14));
    const bool semAliquota = i.FieldByName("ALIQUOTA_ICMS")->IsNull();
    rd_.Imp(linha, 132, Direita(semAliquota ? "%" : FormatFloat("0%", Num(i, "ALIQUOTA_ICMS")), 5));
    quebra_.total += Num(i, "VALOR_TOTAL_PRODUTO");
    const std::string descricao = TextoEmUmaLinha(TiraCaracteresEspeciais(Um(i, "NOME_PRODUTO")));
    rd_.Imp(linha, 10, Fatia(descricao, 0, 50));
    for (size_t inicio = 50; inicio < 200 && TamanhoTexto(descricao) > inicio; inicio += 50) {
      ++linha;
      quebra_.Continua(linha);
      rd_.Imp(linha, 10, Fatia(descricao, inicio, 50));
    }
    ++linha;
  }

  void Observacao(const std::string& texto, int& linha) {
    ++linha;
    for (size_t inicio = 0; inicio < (TamanhoTexto(texto) > 55 ? 155u : 55u);) {
      const size_t largura = inicio == 0 ? 55 : 100;
      ++quebra_.linhasPagina;
      quebra_.Verifica(linha);
      rd_.ImpF(linha, 7, Fatia(texto, inicio, largura), {comp17});
      ++linha;
      inicio += largura;
    }
  }

  void NovaForma(int& linha) {
    for (int l : {42, 44})
      for (int c : {14, 40, 63, 93, 123}) rd_.Imp(l, c, "******");
    for (Lugar l : {Lugar{47, 6}, Lugar{49, 6}, Lugar{49, 65}})
      rd_.Imp(l.linha, l.coluna, "****************");
    for (Lugar l : {Lugar{47, 82}, Lugar{47, 102}, Lugar{49, 102}, Lugar{51, 6}})
      rd_.Imp(l.linha, l.coluna, "***");
    for (Lugar l : {Lugar{47, 87}, Lugar{47, 114}}) rd_.Imp(l.linha, l.coluna, "********");
    rd_.Imp(49, 114, "*********");
    rd_.Imp(51, 28, "*****");
    for (Lugar l : {Lugar{51, 103}, Lugar{51, 127}}) rd_.Imp(l.linha, l.coluna, "*******");
    rd_.Imp(63, 124, NumeroCurtoNotaAvulsa(numero_));
    rd_.Novapagina();
    Cabecalho(30);
    linha = 20;
  }

  void Fechamento() {
    const std::string corpo = TextoEmUmaLinha(S("OBSERVACOES_CORPO"));
    int linha = 36;
    rd_.Imp(linha, 7, Fatia(corpo, 0, 90));
    for (size_t inicio = 90; inicio < 360 && TamanhoTexto(corpo) > inicio; inicio += 90)
      rd_.Imp(++linha, 7, Fatia(corpo, inicio, 90));
    auto V = [this](const char* campo, int n) {
      return Direita(FormatFloat(kValorDalverin, F(campo)), n);
    };
    rd_.Imp(42, 10, V("BASE_ICMS", 15));
    rd_.Imp(42, 35, V("IMPOSTO_ICMS", 15));
    rd_.Imp(42, 72, "0,00");
    rd_.Imp(42, 99, "0,00");
    rd_.Imp(42, 114, V("TOTAL_PRODUTOS", 21));
    rd_.Imp(44, 10, V("FRETE", 15));
    rd_.Imp(44, 72, "0,00");
    rd_.Imp(44, 91, V("VALOR_IPI", 12));
    rd_.Imp(44, 114, V("VALOR_TOTAL", 21));
    ImpCamposLinha(rd_, {{{47, 2}, S("RAZAO_SOCIAL_TRANSPORTADORA")},
                         {{47, 81}, S("TIPO_FRETE")},
                         {{47, 85}, S("PLACA_VEICULO")},
                         {{47, 107}, S("CGC_TRANSPORTADORA")},
                         {{49, 2}, S("ENDERECO_TRANSPORTADORA")},
                         {{49, 64}, S("CIDADE_TRANSPORTADORA")},
                         {{49, 101}, S("UF_TRANSPORTADORA")},
                         {{49, 107}, S("INSCRICAO_ESTADUAL_TRANSP")}});
    rd_.Imp(51, 4, S("QUANTIDADE_VOLUMES"));
    rd_.Imp(51, 21, S("ESPECIE_VOLUMES"));
    rd_.Imp(51, 103, Direita(FormatFloat("#,##0.000", F("PESO_BRUTO")), 9));
    rd_.Imp(51, 126, Direita(FormatFloat("#,##0.000", F("PESO_LIQUIDO")), 9));
    rd_.Imp(63, 124, NumeroCurtoNotaAvulsa(numero_));
  }

  // Every printed note, a reprint too; the caller's transaction keeps it.
  void Marca() {
    ExecutaSQL(controla_ ? kSqlMarcaDalverin : kSqlMarcaSerieUDalverin,
               {{"1", n_->FieldByName("SEQUENCIAL_NOTA_SAIDA")->AsVariant()}});
    if (!controla_) ++numero_;
  }

  TRDprint& rd_;
  QuebraNotaAvulsa quebra_;
  TQuery* n_ = nullptr;
  std::string documento_;
  double numero_ = 0;
  bool controla_ = false;
};

}  // namespace

void Impressao_Nota_Avulsa_Dalverin(TComponent*, TRDprint* RD) { Dalverin(*RD).Imprime(); }

}  // namespace vorta
