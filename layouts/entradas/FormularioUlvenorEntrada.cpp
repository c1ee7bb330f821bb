#include "layouts/entradas/FormularioUlvenorEntrada.h"

#include <algorithm>
#include <cmath>

#include "frame/RotinasBD.h"
#include "frame/RotinasNumeros.h"
#include "frame/RotinasTexto.h"
#include "frame/RotinasTextoSQL.h"
#include "layouts/entradas/NotaEntradaLayout.h"
#include "layouts/notas_saida/ImpressaoNotaSaida.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/db/Query.h"
#include "platform/report/RDprint.h"

namespace vorta {

namespace {

const std::string kEtiquetaUlvenorEntrada = "/*PRG# 1688*/";

inline constexpr const char* kSqlPropriedadeUlvenor = R"sql(
select endereco, nvl(bairro,'null') bairro,
       nvl(inscricao_estadual, inscricao_produtor) INSCRICAO_PRODUTOR, CNPJ,
       nvl(cidade,'null') cidade, cep, nvl(uf,'null') uf, id_propriedade_rural
  from vorta_coop.propriedade_rural
 where id_propriedade_rural = :propriedade
)sql";

inline constexpr const char* kSqlCabecalhoUlvenor = R"sql(
SELECT NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA, NOTA_ENTRADA.NOTA_ENTRADA,
       NOTA_ENTRADA.CODIGO_FORNECEDOR, NOTA_ENTRADA.CODIGO_EMPRESA, NOTA_ENTRADA.ESPECIE,
       NOTA_ENTRADA.SERIE, NOTA_ENTRADA.DATA_ENTRADA, NOTA_ENTRADA.DATA_EMISSAO,
       NOTA_ENTRADA.TOTAL_PRODUTOS, NOTA_ENTRADA.VALOR_TOTAL, NOTA_ENTRADA.DESCONTOS DESCONTO,
       NOTA_ENTRADA.FRETE, NOTA_ENTRADA.DESPESAS_ACESSORIAS, NOTA_ENTRADA.USO_INTERNO,
       NOTA_ENTRADA.ESPECIE_VOLUMES, NOTA_ENTRADA.SITUACAO, NOTA_ENTRADA.SEQUENCIAL_LANCAMENTO,
       NOTA_ENTRADA.PESO_BRUTO, NOTA_ENTRADA.PESO_LIQUIDO,
       NOTA_ENTRADA.OBSERVACOES observacoes_corpo, NOTA_ENTRADA.OBSERVACOES OBSERVACAO_NOTA,
       DECODE(NOTA_ENTRADA.SEQUENCIAL_TRANSPORTADORA, NULL, 'O Mesmo',
              TRANSPORTADORA.RAZAO_SOCIAL) RAZAO_SOCIAL_TRANSPORTADORA,
       TRANSPORTADORA.UF UF_TRANSPORTADORA, TRANSPORTADORA.CGC CGC_TRANSPORTADORA,
       TRANSPORTADORA.BAIRRO BAIRRO_TRANSPORTADORA, TRANSPORTADORA.CIDADE CIDADE_TRANSPORTADORA,
       TRANSPORTADORA.ENDERECO || ' ' || TRANSPORTADORA.NUMERO ENDERECO_TRANSPORTADORA,
       (SELECT SUM(ITEM_ENTRADA.QUANTIDADE_UND) FROM VORTA_MAT.ITEM_ENTRADA
         WHERE ITEM_ENTRADA.SEQUENCIAL_NOTA_ENTRADA = NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) QUANTIDADE_VOLUMES,
       '2' TIPO_FRETE,
       CLIENTE.CODIGO_CLIENTE, CLIENTE.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE, CLIENTE.NOME_FANTAZIA,
       CLIENTE.CGC CGC_CLIENTE, CLIENTE.FONE FONE_CLIENTE, CLIENTE.FAX FAX_CLIENTE,
       CLIENTE.TIPO_PESSOA,
{RECEBEDOR}
       VORTA_MAT.F_NATUREZA_OPERACAO(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) CODIGO_NATUREZA_OPERACAO,
       NATUREZA_OPERACAO.NOME DESCRICAO_NATUREZA_OPERACAO,
       VORTA_MAT.F_ALIQUOTA_ICMS(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) ALIQUOTA_ICMS,
       VORTA_MAT.F_BASE_ICMS(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) BASE_ICMS,
       VORTA_MAT.F_VALOR_ICMS(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) IMPOSTO_ICMS,
       VORTA_MAT.F_VALOR_IPI(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) VALOR_TOTAL_IPI
  FROM VORTA_MAT.NOTA_ENTRADA, VORTA_FIN.CLIENTE, VORTA_MAT.NATUREZA_OPERACAO,
       VORTA_VEN.TRANSPORTADORA
 WHERE CLIENTE.CODIGO_CLIENTE = :CODIGO_CLIENTE
   AND NATUREZA_OPERACAO.CODIGO_NATUREZA_OPERACAO (+) = VORTA_MAT.NATUREZA_DEVOLUCAO(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA)
   AND TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA (+) = NOTA_ENTRADA.SEQUENCIAL_TRANSPORTADORA
   AND NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
)sql";

// The receiver's address: the client's, or the property's bound as text.
inline constexpr const char* kSqlRecebedorCliente = R"sql(
       CLIENTE.ENDERECO || ' ' || CLIENTE.NUMERO ENDERECO_CLIENTE, CLIENTE.BAIRRO BAIRRO_CLIENTE,
       DECODE(CLIENTE.UF, 'EX', NULL, CLIENTE.INSCRICAO_ESTADUAL) INSCRICAO_ESTADUAL_CLIENTE,
       CLIENTE.CIDADE CIDADE_CLIENTE,
       DECODE(CLIENTE.UF, 'EX', NULL, CLIENTE.CEP) CEP_CLIENTE,
       DECODE(CLIENTE.UF, 'EX', NULL, CLIENTE.UF) UF_CLIENTE,
)sql";

inline constexpr const char* kSqlRecebedorPropriedade = R"sql(
       :ENDERECO_CLIENTE ENDERECO_CLIENTE, :BAIRRO_CLIENTE BAIRRO_CLIENTE,
       :INSCRICAO_ESTADUAL_CLIENTE INSCRICAO_ESTADUAL_CLIENTE, :CIDADE_CLIENTE CIDADE_CLIENTE,
       :CEP_CLIENTE CEP_CLIENTE, :UF_CLIENTE UF_CLIENTE, :CNPJ_PROPRIEDADE CNPJ_PROPRIEDADE,
)sql";

inline constexpr const char* kSqlItensUlvenor = R"sql(
SELECT I.QUANTIDADE_UND, I.UNIDADE_ENTRADA, I.VALOR_UNITARIO_ITEM VALOR_UNITARIO, I.VALOR_TOTAL,
       I.CODIGO_MATERIAL, M.NOME, C.CODIGO_NCM, I.CODIGO_SITUACAO_TRIBUTARIA, 0 DESCONTO,
       I.ICMS ALIQUOTA_ICMS{IPI}
  FROM VORTA_MAT.ITEM_ENTRADA I, VORTA_MAT.MATERIAL M, VORTA_MAT.ESTADO ES,
       VORTA_FIS.CLASSIFICACAO_FISCAL C
 WHERE I.SEQUENCIAL_NOTA_ENTRADA = :sequencial_nota_entrada
   AND M.CODIGO_MATERIAL = I.CODIGO_MATERIAL
   AND ES.UF (+) = :UF
   AND C.ID_CLASSIFICACAO_FISCAL (+) = M.ID_CLASSIFICACAO_FISCAL
 ORDER BY M.NOME
)sql";

inline constexpr const char* kSqlPostoFiscalUlvenor = R"sql(
SELECT CODIGO_POSTO_FISCAL FROM VORTA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :empresa
)sql";

// "0%" for a rate, "###%" (the sign alone) without one.
std::string Taxa(TField* campo, int largura) {
  return AlinhaDireita(
      campo->IsNull() ? FormatFloat("###%", 0) : FormatFloat("0%", campo->AsFloat()), largura);
}

std::string Moeda(double v, int largura) {
  return AlinhaDireita(FormatFloat("###,###,##0.00", v), largura);
}

// The number as the form shows it: plain digits, the last six when longer.
std::string NumeroImpresso(double numero) {
  const std::string texto = FormatFloat("0", numero);
  return Length(texto) > 6 ? Copy(texto, Length(texto) - 5, 6) : texto;
}

class Ulvenor {
 public:
  Ulvenor(TRDprint& rd, TQuery& q, bool novo, bool propriedade, double numero,
          const std::string& posto)
      : rd_(rd), q_(q), novo_(novo), propriedade_(propriedade), numero_(numero), posto_(posto) {}

  void Imprime(TQuery& itens) {
    const int quantos = itens.RecordCount();
    estimadas_ = std::ceil(quantos / 20.0);
    // The estimate falls short of the sheets the 19-then-18 rule needs for
    // very long notes: the changes of sheet the rule calls for are allowed.
    const int trocas = quantos >= 19 ? (quantos - 19) / 18 + 1 : 0;
    restantes_ = std::max(estimadas_, static_cast<double>(trocas));
    Cabecalho(false);
    Itens(itens);
    UltimaFolha();
  }

 private:
  std::string Texto(const char* c) const { return q_.FieldByName(c)->AsString(); }
  double Valor(const char* c) const { return q_.FieldByName(c)->AsFloat(); }
  std::string Data(const char* c) const {
    TField* campo = q_.FieldByName(c);
    return campo->IsNull() ? "" : DateTimeToStr(campo->AsDateTime());
  }
  std::string SemNull(const char* c) const {
    const std::string t = Texto(c);
    return t == "null" ? "" : t;
  }

  void Cabecalho(bool continuacao) const {
    rd_.Imp(3, 130, NumeroImpresso(numero_));
    rd_.Imp(3, 112, "X");
    const std::string cnpj = propriedade_ ? Texto("CNPJ_PROPRIEDADE") : "";
    const std::string cep = Texto("CEP_CLIENTE");
    const std::string entrada = Data("DATA_ENTRADA");
    ImpCamposLinha(rd_, {{{8, 24}, Copy(Texto("DESCRICAO_NATUREZA_OPERACAO"), 1, 25)},
                         {{8, 50}, Texto("CODIGO_NATUREZA_OPERACAO")},
                         {{11, 24}, Texto("CODIGO_CLIENTE") + "- " + Texto("RAZAO_SOCIAL_CLIENTE")},
                         {{11, 101}, cnpj.empty() ? Texto("CGC_CLIENTE") : cnpj},
                         {{11, 126}, Data("DATA_EMISSAO")},
                         {{13, 24}, Texto("ENDERECO_CLIENTE")},
                         {{13, 81}, SemNull("BAIRRO_CLIENTE")},
                         {{13, 109}, continuacao ? PontuaCEP(cep) : cep},
                         {{13, 126}, Copy(entrada, 1, 10)},
                         {{15, 24}, SemNull("CIDADE_CLIENTE")},
                         {{15, 75}, Texto("FONE_CLIENTE")},
                         {{15, 92}, SemNull("UF_CLIENTE")},
                         {{15, 102}, Texto("INSCRICAO_ESTADUAL_CLIENTE")},
                         {{15, 126}, Copy(entrada, 11, 20)}});
  }

  void Item(TQuery& itens) const {
    auto t = [&](const char* c) { return itens.FieldByName(c)->AsString(); };
    auto v = [&](const char* c) { return itens.FieldByName(c)->AsFloat(); };
    const int l = linha_;
    rd_.Imp(l, 24, AlinhaDireita(FormatFloat("######", v("CODIGO_MATERIAL")), 7));
    rd_.Imp(l, 33, Copy(t("NOME"), 1, 34));
    rd_.Imp(l, novo_ ? 80 : 89, t("CODIGO_SITUACAO_TRIBUTARIA"));
    rd_.Imp(l, novo_ ? 88 : 93, t("UNIDADE_ENTRADA"));
    rd_.Imp(l, novo_ ? 89 : 95, AlinhaDireita(FormatFloat("##0.000#", v("QUANTIDADE_UND")), 10));
    rd_.Imp(l, novo_ ? 96 : 107, Moeda(v("VALOR_UNITARIO"), 10));
    rd_.Imp(l, novo_ ? 111 : 122, Moeda(v("VALOR_TOTAL"), 11));
    rd_.Imp(l, novo_ ? 123 : 133, Taxa(itens.FieldByName("ALIQUOTA_ICMS"), novo_ ? 3 : 5));
    if (!novo_) return;
    rd_.Imp(l, 127, Taxa(itens.FieldByName("ALIQUOTA_IPI"), 3));
    rd_.Imp(l, 129, AlinhaDireita(FormatFloat("###,##0.00", v("VALOR_IPI")), 9));
  }

  void Itens(TQuery& itens) {
    linha_ = 18;
    int naFolha = 0, continuada = 0;
    bool pendente = false;
    double total = 0;
    for (itens.First(); !itens.Eof(); itens.Next()) {
      ++linha_;
      if (pendente && Centavos(total) != 0) {
        rd_.Imp(linha_, 32, "DE TRANSPORTE .....  " + FormatFloat("###,###,##0.00", total));
        continuada = 1;
        pendente = false;
        ++linha_;
      }
      ++naFolha;
      Item(itens);
      total += itens.FieldByName("VALOR_TOTAL")->AsFloat();
      if (naFolha >= 19 - continuada && estimadas_ > 1) {
        pendente = true;
        ++linha_;
        rd_.Imp(linha_, 32, "A TRANSPORTAR....    " + FormatFloat("##,###,##0.00", total));
        if (restantes_ != 0) {
          Continuada();
          rd_.Novapagina();
          Cabecalho(true);
          linha_ = 18;
          --restantes_;
          naFolha = 0;
        }
      }
    }
  }

  void Continuada() const {
    for (int c : {24, 52, 72, 94, 114}) rd_.Imp(41, c, "******");
    for (int c : {24, 52, 94, 114}) rd_.Imp(43, c, "******");
    rd_.Imp(46, 24, "****************");
    rd_.Imp(46, 109, "***");
    rd_.Imp(46, 114, "********");
    rd_.Imp(48, 24, "****************");
    rd_.Imp(48, 81, "*******");
    rd_.Imp(48, 114, "*********");
    rd_.Imp(50, 30, "***");
    rd_.Imp(50, 46, "*****");
    rd_.Imp(50, 64, "DIVERSAS");
    rd_.Imp(50, 102, "*******");
    rd_.Imp(50, 119, "*******");
    rd_.Imp(53, 78, posto_);
    rd_.Imp(64, 124, NumeroImpresso(numero_));
  }

  void UltimaFolha() const {
    const std::string obs = Texto("observacoes_corpo");
    rd_.Imp(36, 33, Copy(obs, 1, 80));
    rd_.Imp(37, 33, Copy(obs, 81, 80));
    rd_.Imp(38, 33, Trim(Copy(obs, 161, 80)));
    rd_.Imp(41, 24, Moeda(Valor("BASE_ICMS"), 15));
    rd_.Imp(41, 41, Moeda(Valor("IMPOSTO_ICMS"), 15));
    rd_.Imp(41, 72, "0,00");
    rd_.Imp(41, 94, "0,00");
    rd_.Imp(41, 105, Moeda(Valor("TOTAL_PRODUTOS"), 21));
    rd_.Imp(43, 24, Moeda(Valor("FRETE"), 15));
    rd_.Imp(43, 52, "0,00");
    rd_.Imp(43, 94, "0,00");
    rd_.Imp(43, 105, Moeda(Valor("VALOR_TOTAL"), 21));
    rd_.Imp(46, 24, Texto("RAZAO_SOCIAL_TRANSPORTADORA"));
    rd_.Imp(46, 91, Texto("TIPO_FRETE"));
    rd_.Imp(46, 109, Texto("UF_TRANSPORTADORA"));
    rd_.Imp(46, 114, Texto("CGC_TRANSPORTADORA"));
    rd_.Imp(48, 24, Texto("ENDERECO_TRANSPORTADORA"));
    rd_.Imp(48, 81, Texto("CIDADE_TRANSPORTADORA"));
    rd_.Imp(50, 30, Texto("QUANTIDADE_VOLUMES"));
    rd_.Imp(50, 46, Texto("ESPECIE_VOLUMES"));
    rd_.Imp(50, 102, AlinhaDireita(FormatFloat("#,##0.000", Valor("PESO_BRUTO")), 9));
    rd_.Imp(50, 119, AlinhaDireita(FormatFloat("#,##0.000", Valor("PESO_LIQUIDO")), 9));
    rd_.Imp(53, 78, posto_);
    rd_.Imp(64, 124, NumeroImpresso(numero_));
  }

  TRDprint& rd_;
  TQuery& q_;
  bool novo_, propriedade_;
  double numero_;
  std::string posto_;
  double estimadas_ = 1, restantes_ = 1;
  int linha_ = 18;
};

}  // namespace

void ImprimeNotaEntradaUlvenor(TComponent* Owner, TRDprint& RD, double Nota, bool Novo) {
  auto* lista = dynamic_cast<TOrigemNotaEntrada*>(Owner);
  const ClienteTransportadoraNota escolha = ClienteTransportadoraDaLista(Owner, Nota);
  Owned<TQuery> propriedade =
      AbreQuery(ComEtiqueta(kSqlPropriedadeUlvenor, kEtiquetaUlvenorEntrada),
                {{"propriedade", Variant(lista ? lista->PropriedadeImpressao() : 0.0)}});
  const bool comPropriedade = !propriedade->IsEmpty();
  std::vector<std::pair<std::string, Variant>> parametros = {
      {"CODIGO_CLIENTE", Variant(escolha.Cliente)}, {"SEQUENCIAL_NOTA_ENTRADA", Variant(Nota)}};
  if (comPropriedade) {
    auto p = [&](const char* c) { return Variant(propriedade->FieldByName(c)->AsString()); };
    parametros.insert(parametros.end(), {{"ENDERECO_CLIENTE", p("endereco")},
                                         {"BAIRRO_CLIENTE", p("bairro")},
                                         {"INSCRICAO_ESTADUAL_CLIENTE", p("inscricao_produtor")},
                                         {"CIDADE_CLIENTE", p("cidade")},
                                         {"CEP_CLIENTE", p("cep")},
                                         {"UF_CLIENTE", p("uf")},
                                         {"CNPJ_PROPRIEDADE", p("CNPJ")}});
  }
  Owned<TQuery> cabecalho = AbreQuery(
      ComEtiqueta(StringReplace(kSqlCabecalhoUlvenor, "{RECEBEDOR}",
                                comPropriedade ? kSqlRecebedorPropriedade : kSqlRecebedorCliente,
                                true, false),
                  kEtiquetaUlvenorEntrada),
      parametros);
  RD.FonteTamanhoPadrao = S17cpp;
  RD.TamanhoQteColunas = 80;
  RD.TamanhoQteLinhas = 68;
  RD.TamanhoQteLPP = Oito;
  RD.Abrir();
  // The number a first print draws is committed with the run: a print that
  // fails halfway gives it back.
  EntregaNotaNumerada(Owner, RD, [&] {
    for (bool primeira = true; !cabecalho->Eof(); cabecalho->Next(), primeira = false) {
      if (!primeira) RD.Novapagina();
      double numero = cabecalho->FieldByName("NOTA_ENTRADA")->AsFloat();
      if (cabecalho->FieldByName("USO_INTERNO")->AsString().empty())
        numero = NumeraNotaEntrada(
            Owner, Nota, cabecalho->FieldByName("CODIGO_EMPRESA")->AsVariant(),
            comPropriedade ? propriedade->FieldByName("id_propriedade_rural")->AsFloat() : 0,
            kEtiquetaUlvenorEntrada);
      Owned<TQuery> posto =
          AbreQuery(kSqlPostoFiscalUlvenor,
                    {{"empresa", cabecalho->FieldByName("CODIGO_EMPRESA")->AsVariant()}});
      const std::string postoFiscal =
          "CODIGO DO POSTO FISCAL: " +
          (posto->IsEmpty() ? "" : posto->FieldByName("CODIGO_POSTO_FISCAL")->AsString());
      Owned<TQuery> itens = AbreQuery(
          ComEtiqueta(StringReplace(kSqlItensUlvenor, "{IPI}",
                                    Novo ? ", I.IPI ALIQUOTA_IPI, I.VALOR_IPI" : "", true, false),
                      kEtiquetaUlvenorEntrada),
          {{"sequencial_nota_entrada",
            cabecalho->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->AsVariant()},
           {"UF", cabecalho->FieldByName("UF_CLIENTE")->AsVariant()}});
      Ulvenor(RD, *cabecalho, Novo, comPropriedade, numero, postoFiscal).Imprime(*itens);
    }
  });
}

}  // namespace vorta
