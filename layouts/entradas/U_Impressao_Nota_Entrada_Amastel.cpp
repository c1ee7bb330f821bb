#include "layouts/entradas/U_Impressao_Nota_Entrada_Amastel.h"

#include <algorithm>

#include "frame/RotinasBD.h"
#include "frame/RotinasNumeros.h"
#include "frame/RotinasTexto.h"
#include "layouts/entradas/NotaEntradaLayout.h"
#include "platform/core/DateTime.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/db/Query.h"
#include "platform/report/RDprint.h"

namespace vorta {

namespace {

inline constexpr const char* kSqlCabecalhoAmastel = R"sql(
SELECT NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA, NOTA_ENTRADA.NOTA_ENTRADA,
       NOTA_ENTRADA.CODIGO_FORNECEDOR, NOTA_ENTRADA.CODIGO_EMPRESA, NOTA_ENTRADA.ESPECIE,
       NOTA_ENTRADA.SERIE, NOTA_ENTRADA.DATA_ENTRADA, NOTA_ENTRADA.DATA_EMISSAO,
       NOTA_ENTRADA.TOTAL_PRODUTOS, NOTA_ENTRADA.VALOR_TOTAL, NOTA_ENTRADA.FRETE,
       NOTA_ENTRADA.DESPESAS_ACESSORIAS, NOTA_ENTRADA.USO_INTERNO, NOTA_ENTRADA.ESPECIE_VOLUMES,
       NOTA_ENTRADA.SITUACAO, NOTA_ENTRADA.SEQUENCIAL_LANCAMENTO, NOTA_ENTRADA.PESO_BRUTO,
       NOTA_ENTRADA.PESO_LIQUIDO,
       NOTA_ENTRADA.OBSERVACOES observacoes_corpo, NOTA_ENTRADA.OBSERVACOES OBSERVACAO_NOTA,
       NOTA_ENTRADA.DESCONTOS DESCONTO,
       NVL(TRANSPORTADORA.RAZAO_SOCIAL, 'O Mesmo') RAZAO_SOCIAL_TRANSPORTADORA,
       TRANSPORTADORA.UF UF_TRANSPORTADORA, TRANSPORTADORA.CGC CGC_TRANSPORTADORA,
       TRANSPORTADORA.BAIRRO BAIRRO_TRANSPORTADORA, TRANSPORTADORA.CIDADE CIDADE_TRANSPORTADORA,
       TRANSPORTADORA.ENDERECO || ' ' || TRANSPORTADORA.NUMERO ENDERECO_TRANSPORTADORA,
       TRANSPORTADORA.INSCRICAO_ESTADUAL INSCRICAO_ESTADUAL_TRANSP,
       (SELECT SUM(ITEM_ENTRADA.QUANTIDADE_UND) FROM VORTA_MAT.ITEM_ENTRADA
         WHERE ITEM_ENTRADA.SEQUENCIAL_NOTA_ENTRADA = NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) QUANTIDADE_VOLUMES,
       '2' TIPO_FRETE,
       CLIENTE.CODIGO_CLIENTE, CLIENTE.NOME_FANTAZIA, CLIENTE.TIPO_PESSOA,
       CLIENTE.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE, CLIENTE.CGC CGC_CLIENTE,
       CLIENTE.FONE FONE_CLIENTE, CLIENTE.FAX FAX_CLIENTE, CLIENTE.CIDADE CIDADE_CLIENTE,
       CLIENTE.BAIRRO BAIRRO_CLIENTE,
       CLIENTE.ENDERECO || ' ' || CLIENTE.NUMERO ENDERECO_CLIENTE,
       DECODE(CLIENTE.UF, 'EX', NULL, CLIENTE.INSCRICAO_ESTADUAL) INSCRICAO_ESTADUAL_CLIENTE,
       DECODE(CLIENTE.UF, 'EX', NULL, CLIENTE.CEP) CEP_CLIENTE,
       DECODE(CLIENTE.UF, 'EX', NULL, CLIENTE.UF) UF_CLIENTE,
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
   AND NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA = :sequencial_nota_entrada
 AND ( (NOTA_ENTRADA.SEQUENCIAL_TRANSPORTADORA = TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA) OR 
         ( (NOTA_ENTRADA.SEQUENCIAL_TRANSPORTADORA IS NULL) and (TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA = :TRANSPORTADORA) ) 
       ) 
)sql";

inline constexpr const char* kSqlItensAmastel = R"sql(
SELECT I.QUANTIDADE_UND, I.UNIDADE_ENTRADA, I.VALOR_UNITARIO_ITEM VALOR_UNITARIO, I.VALOR_TOTAL,
       I.CODIGO_MATERIAL, M.NOME, C.CODIGO_NCM, I.CODIGO_SITUACAO_TRIBUTARIA, 0 DESCONTO,
       I.ICMS ALIQUOTA_ICMS
  FROM VORTA_MAT.ITEM_ENTRADA I, VORTA_MAT.MATERIAL M, VORTA_MAT.ESTADO ES,
       VORTA_FIS.CLASSIFICACAO_FISCAL C
 WHERE I.SEQUENCIAL_NOTA_ENTRADA = :sequencial_nota_entrada
   AND M.CODIGO_MATERIAL = I.CODIGO_MATERIAL
   AND ES.UF (+) = :UF
   AND C.ID_CLASSIFICACAO_FISCAL (+) = M.ID_CLASSIFICACAO_FISCAL
 ORDER BY M.NOME
)sql";

std::string MoedaAmastel(double v, int largura) {
  return AlinhaDireita(FormatFloat("###,###,##0.00", v), largura);
}

class Amastel {
 public:
  Amastel(TRDprint& rd, TQuery& q) : rd_(rd), q_(q) {}

  void Imprime(TQuery& itens) {
    const int quantos = itens.RecordCount();
    // The forms the note takes: 14 item lines on the first, 13 on each
    // further one (its first line carries the total in).
    folhas_ = quantos <= 14 ? 1 : 1 + (quantos - 14 + 12) / 13;
    quebras_ = folhas_;
    Cabecalho();
    Itens(itens);
    // The observations start where the form has them, or below the last
    // item when the items reach that far.
    const std::vector<std::string> linhas = LinhasObservacoes(Texto("observacoes_corpo"));
    const int primeira = std::max(27 + folhas_, linha_ + 1);
    for (size_t i = 0; i < linhas.size(); ++i)
      rd_.Imp(primeira + static_cast<int>(i), 20, linhas[i]);
    Totais();
  }

 private:
  std::string Texto(const char* c) const { return q_.FieldByName(c)->AsString(); }
  double Valor(const char* c) const { return q_.FieldByName(c)->AsFloat(); }
  std::string Data(const char* c) const {
    TField* campo = q_.FieldByName(c);
    return campo->IsNull() ? "" : DateTimeToStr(campo->AsDateTime());
  }

  void Cabecalho() const {
    rd_.Imp(2, 75, "XX");
    ImpCamposLinha(rd_, {{{7, 1}, Copy(Texto("descricao_natureza_operacao"), 1, 25)},
                         {{7, 33}, Texto("codigo_natureza_operacao")},
                         {{10, 2}, Texto("razao_social_cliente")},
                         {{10, 63}, Texto("cgc_cliente")},
                         {{10, 86}, Data("data_emissao")},
                         {{12, 2}, Texto("endereco_cliente")},
                         {{12, 48}, Texto("bairro_cliente")},
                         {{12, 73}, Texto("cep_cliente")},
                         {{12, 86}, Copy(Data("data_entrada"), 1, 10)},
                         {{14, 2}, Texto("cidade_cliente")},
                         {{14, 45}, Texto("fone_cliente")},
                         {{14, 59}, Texto("uf_cliente")},
                         {{14, 63}, Texto("inscricao_estadual_cliente")}});
  }

  void Itens(TQuery& itens) {
    linha_ = 21;
    int naFolha = 0, transportado = 0;
    bool continua = false;
    double total = 0;
    for (itens.First(); !itens.Eof(); itens.Next()) {
      auto t = [&](const char* c) { return itens.FieldByName(c)->AsString(); };
      auto v = [&](const char* c) { return itens.FieldByName(c)->AsFloat(); };
      ++linha_;
      if (continua && Centavos(total) != 0) {
        rd_.Imp(linha_, 1, "DE TRANSPORTE .....  " + FormatFloat("###,###,##0.00", total));
        transportado = 1;
        continua = false;
        ++linha_;
      }
      ++naFolha;
      TField* aliquota = itens.FieldByName("aliquota_icms");
      rd_.Imp(linha_, 1, AlinhaDireita(t("codigo_material"), 5));
      rd_.Imp(linha_, 7, Copy(t("nome"), 1, 35));
      rd_.Imp(linha_, 48, t("codigo_situacao_tributaria"));
      rd_.Imp(linha_, 52, t("unidade_entrada"));
      rd_.Imp(linha_, 55, AlinhaDireita(FormatFloat("00#.###", v("quantidade_und")), 6));
      rd_.Imp(linha_, 65, AlinhaDireita(FormatFloat(",##0.0000", v("valor_unitario")), 10));
      rd_.Imp(linha_, 79, AlinhaDireita(FormatFloat(",##0.00", v("valor_total")), 11));
      rd_.Imp(linha_, 91,
              AlinhaDireita(aliquota->IsNull() ? FormatFloat("#0%", 0)
                                               : FormatFloat("0%", aliquota->AsFloat()),
                            6));
      total += v("valor_total");
      if (naFolha >= 14 - transportado && folhas_ > 1) {
        continua = true;
        ++linha_;
        rd_.Imp(linha_, 28, "A TRANSPORTAR....    " + FormatFloat("##,###,##0.00", total));
        if (quebras_ != 0) {
          Anula();
          rd_.Novapagina();
          Cabecalho();
          linha_ = 22;
          --quebras_;
          naFolha = 0;
        }
      }
    }
  }

  void Anula() const {
    for (int linha : {42, 44})
      for (int coluna : {8, 24, 50, 70, 82}) rd_.Imp(linha, coluna, "******");
    const struct {
      int l, c;
      const char* t;
    } estrelas[] = {{47, 4, "****************"},
                    {47, 58, "***"},
                    {47, 60, "********"},
                    {47, 75, "***"},
                    {49, 4, "****************"},
                    {49, 48, "****************"},
                    {49, 71, "***"},
                    {49, 75, "*********"},
                    {51, 10, "***"},
                    {51, 20, "*****"},
                    {51, 72, "*******"},
                    {51, 85, "*******"}};
    for (const auto& e : estrelas) rd_.Imp(e.l, e.c, e.t);
  }

  void Totais() const {
    rd_.Imp(42, 8, MoedaAmastel(Valor("base_icms"), 12));
    rd_.Imp(42, 24, MoedaAmastel(Valor("imposto_icms"), 11));
    rd_.Imp(42, 50, "0,00");
    rd_.Imp(42, 70, "0,00");
    rd_.Imp(42, 80, MoedaAmastel(Valor("total_produtos"), 16));
    rd_.Imp(44, 8, MoedaAmastel(Valor("frete"), 12));
    rd_.Imp(44, 24, "0,00");
    rd_.Imp(44, 50, "0,00");
    rd_.Imp(44, 70, "0,00");
    rd_.Imp(44, 80, MoedaAmastel(Valor("valor_total"), 16));
    rd_.Imp(47, 4, Texto("razao_social_transportadora"));
    rd_.Imp(47, 58, Texto("tipo_frete"));
    rd_.Imp(47, 75, Texto("cgc_transportadora"));
    rd_.Imp(49, 4, Texto("endereco_transportadora"));
    rd_.Imp(49, 48, Texto("cidade_transportadora"));
    rd_.Imp(49, 71, Texto("uf_transportadora"));
    rd_.Imp(49, 75, Texto("inscricao_estadual_transp"));
    rd_.Imp(51, 10, Texto("quantidade_volumes"));
    rd_.Imp(51, 20, Texto("especie_volumes"));
    rd_.Imp(51, 72, AlinhaDireita(FormatFloat("#,##0.000", Valor("Peso_Bruto")), 11));
    rd_.Imp(51, 85, AlinhaDireita(FormatFloat("#,##0.000", Valor("Peso_Liquido")), 11));
  }

  TRDprint& rd_;
  TQuery& q_;
  int folhas_ = 1, quebras_ = 1, linha_ = 21;
};

}  // namespace

void Impressao_Nota_Entrada_Amastel(TComponent* Owner, TRDprint* RD, double Nota) {
  const ClienteTransportadoraNota lista = ClienteTransportadoraDaLista(Owner, Nota);
  Owned<TQuery> cabecalho =
      AbreQuery(kSqlCabecalhoAmastel, {{"sequencial_nota_entrada", Variant(Nota)},
                                       {"CODIGO_CLIENTE", Variant(lista.Cliente)},
                                       {"TRANSPORTADORA", Variant(lista.Transportadora)}});
  RD->FonteTamanhoPadrao = S12cpp;
  RD->TamanhoQteLPP = Seis;
  RD->TamanhoQteLinhas = 66;
  RD->TamanhoQteColunas = 166;
  RD->UsaGerenciadorImpr = true;
  RD->Abrir();
  if (!RD->Setup()) {
    RD->Descartar();
    Abort();
  }
  // The number a first print draws is committed with the run: a print that
  // fails halfway gives it back.
  EntregaNotaNumerada(Owner, *RD, [&] {
    for (bool primeira = true; !cabecalho->Eof(); cabecalho->Next(), primeira = false) {
      if (!primeira) RD->Novapagina();
      if (cabecalho->FieldByName("Uso_Interno")->IsNull())
        NumeraNotaEntrada(Owner, Nota, cabecalho->FieldByName("codigo_empresa")->AsVariant());
      Owned<TQuery> itens =
          AbreQuery(kSqlItensAmastel, {{"sequencial_nota_entrada", Variant(Nota)},
                                       {"UF", cabecalho->FieldByName("uf_cliente")->AsVariant()}});
      Amastel(*RD, *cabecalho).Imprime(*itens);
    }
  });
}

}  // namespace vorta
