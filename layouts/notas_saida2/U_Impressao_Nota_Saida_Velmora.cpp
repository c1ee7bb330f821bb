#include "layouts/notas_saida2/U_Impressao_Nota_Saida_Velmora.h"

#include "frame/RotinasBD.h"
#include "frame/RotinasSessao.h"
#include "frame/RotinasTexto.h"
#include "invoicing/U_Nota_Faturada.h"
#include "layouts/CamposLinha.h"
#include "layouts/certificados/ModeloNestavo.h"
#include "layouts/notas_saida2/ImpressaoNotaSaidaTela.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"

namespace vorta {

namespace {

// The ICMS of company 6's note summed over its rows, when there is any.
const char* const kBaseEmpresa6 = R"sql(
SELECT /*PRG#8120*/ SUM(T.BASE_CALCULO) BASE_CALCULO, SUM(T.VALOR_IMPOSTO) IMPOSTO_DEBITADO
  FROM VORTA_FIS.TRIBUTACAO_SAIDA T, VORTA_MAT.NOTA_SAIDA NS
 WHERE NS.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida
   AND T.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA
   AND T.TIPO_IMPOSTO = 1
   AND NS.CODIGO_EMPRESA = 6
HAVING SUM(T.VALOR_IMPOSTO) > 0
)sql";

const char* const kExportacaoVelmora = "ex_impressao_nota_saida_velmora";
const char* const kValorVelmora = "###,###,##0.00";
const char* const kResumoVelmora = "#,###,##0.00";

class TImpressaoVelmora : public TImpressaoNotaSaidaTela {
 public:
  using TImpressaoNotaSaidaTela::TImpressaoNotaSaidaTela;

 protected:
  // The screen's main printer prints this form as the screen sets it.
  void ConfiguraPagina() override {}
  bool ItensDetalhados() const override {
    return Calculo() == "METODO_C" || Calculo() == "METODO_F";
  }
  void MarcaNotaImpressa() override { MarcaNotaImpressaCategoria(); }

  void ImprimeNotaTela() override {
    ImprimeCabecalho();
    const int itens = ImprimeItensVelmora();
    ImprimeDesconto(itens);
    ImprimeObservacoesVelmora(itens);
    ReabreParametros();
    freteCidade_ = FreteDaCidade();
    ImprimeTotais();
    ImprimeFreteEIcms();
    ImprimeRodape();
  }

 private:
  bool Ipi() const { return Parametro("imprime_ipi_nota") == 1; }
  std::string Ramo() const {
    return RamoAtividadeEmpresa(Nota().FieldByName("CODIGO_EMPRESA")->AsInteger());
  }

  void ImprimeCabecalho() {
    TRDprint& rd = Impressora();
    rd.ImpF(7, 148, FormatFloat("000000", Form().numero_nota_inicial), {expandido});
    const double tipo = Parametro("imprime_tipo_nota");
    if (tipo == 1 || tipo == 3) rd.Imp(8, 105, "XX");
    rd.ImpF(14, 5, Copy(Texto("DESCRICAO_NATUREZA_OPERACAO"), 1, 40), {comp17});
    rd.Imp(14, 48, Texto("CODIGO_NATUREZA_OPERACAO"));
    // A client's name, address, district or town as long as the register
    // keeps them ends a blank before the next field of its line.
    ImpCamposLinha(
        rd, {{{17, 5}, Texto("NOME_CLIENTE")},
             {{17, 115}, DocumentoCliente()},
             {{17, 150}, Texto("DATA_EMISSAO")},
             {{19, 5}, Texto("ENDERECO_CLIENTE")},
             {{19, 85}, Texto("BAIRRO_CLIENTE")},
             {{19, 128}, Texto("CEP_CLIENTE")},
             {{19, 150}, Texto("DATA_SAIDA")},
             {{21, 5}, Texto("CIDADE_CLIENTE")},
             {{21, 70}, Texto("FONE_CLIENTE")},
             {{21, 98}, Texto("UF_CLIENTE")},
             {{21, 120},
              Texto("TIPO_PESSOA") != "J" ? "ISENTO" : Texto("INSCRICAO_ESTADUAL_CLIENTE")}});
    if (Parametro("utiliza_selo_fiscal") == 1)
      rd.Imp(24, 9, "ESTA NF ACOMPANHA SELO FISCAL N. " + Texto("SELO_FISCAL"));
  }

  // Returns how many items it printed.
  int ImprimeItensVelmora() {
    TRDprint& rd = Impressora();
    TQuery& item = AbreItensTela();
    // The screen's own item text has no NCM: its notes print without one
    // rather than fail on the first item.
    TField* ncm = item.FindField("CODIGO_NCM");
    TField* totalProdutos = item.FindField("TOTAL_PRODUTOS");
    totalProdutos_ = totalProdutos ? 0 : Numero("TOTAL_PRODUTOS");
    rd.Imp(26, 65, "NCM");
    const bool ipi = Ipi();
    int n = 0;
    auto valor = [&](const char* c) { return item.FieldByName(c)->AsFloat(); };
    for (item.First(); !item.Eof(); item.Next(), ++n) {
      const int l = 28 + n;
      rd.Imp(l, 5, RetRec(FormatFloat("#######", valor("CODIGO_PRODUTO")), 7));
      rd.Imp(l, 15, Copy(item.FieldByName("DESCRICAO")->AsString(), 1, 40));
      if (ncm) rd.Imp(l, 60, RetRec(ncm->AsString(), 8));
      rd.Imp(l, ipi ? 70 : 77, RetRec(FormatFloat("#,###,###.000", valor("PESO_LIQUIDO")), 12));
      rd.Imp(l, ipi ? 86 : 92, item.FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->AsString());
      rd.Imp(l, ipi ? 92 : 97, Copy(item.FieldByName("CODIGO_UNIDADE_MEDIDA")->AsString(), 1, 3));
      rd.Imp(l, ipi ? 95 : 105, RetRec(FormatFloat("00#.###", valor("QUANTIDADE")), 7));
      rd.Imp(l, ipi ? 103 : 121, RetRec(FormatFloat(kValorVelmora, valor("VALOR_UNITARIO")), 10));
      rd.Imp(l, ipi ? 127 : 147, RetRec(FormatFloat(kValorVelmora, valor("TOTAL_ITEM")), 10));
      rd.Imp(l, ipi ? 142 : 159, FormatFloat("##0.00", valor("ALIQUOTA_ICMS")));
      if (ipi) {
        rd.Imp(l, 148, FormatFloat("##0.00", valor("ALIQUOTA_IPI")));
        rd.Imp(l, 154, AlinhaDireita(FormatFloat("##0.00", valor("VALOR_IPI")), 8));
      }
      if (totalProdutos) totalProdutos_ = totalProdutos->AsFloat();
    }
    linha_ = 28 + n;
    return n;
  }

  void ImprimeDesconto(int n) {
    const double desconto = Numero("DESCONTO_PROMOCIONAL");
    if (desconto <= 0) return;
    const int l = n <= 9 ? 35 : n == 10 ? 38 : n <= 12 ? 36 : 37;
    TRDprint& rd = Impressora();
    auto valor = [](double v) { return RetRec(FormatFloat(kValorVelmora, v), 10); };
    rd.Imp(l, 121, "SUBTOTAL.........: ");
    rd.Imp(l, 147, valor(totalProdutos_));
    rd.Imp(l + 1, 121, "DESCONTO (" + FormatFloat("##0.00", desconto) + "%) :");
    rd.Imp(l + 1, 147, valor(totalProdutos_ * desconto / 100));
    rd.Imp(l + 2, 147, "................. ");
    rd.Imp(l + 3, 121, "VALOR TOTAL......: ");
    rd.Imp(l + 3, 147, valor(Numero("VALOR_TOTAL")));
    linha_ = l + 3;
  }

  void ImprimeObservacoesVelmora(int n) {
    // Ten items end where the observations would start: they follow the
    // last item (or the discount block) there.
    linha_ = (n < 10 || n == 11 || n == 12 ? 39 : n > 12 ? 41 : linha_) - 1;
    if (!Nota().FieldByName("OBSERVACOES_CORPO")->IsNull())
      ImprimeFatias(Texto("OBSERVACOES_CORPO"), 150, 9);
    TQuery& obs = AbreObservacoes();
    for (obs.First(); !obs.Eof(); obs.Next())
      ImprimeFatias(obs.FieldByName("OBSERVACAO")->AsString(), 139, 9);
  }

  void ImprimeTotais() {
    TRDprint& rd = Impressora();
    auto valor = [&](const char* c) { return FormatFloat(kValorVelmora, Numero(c)); };
    if (!Nota().FieldByName("OBSERVACOES")->IsNull()) rd.Imp(43, 45, Texto("OBSERVACOES"));
    const bool soap = Ramo() == "SOAP";
    if (Numero("BASE_ICMS_SUBSTITUICAO") > 0 && !soap) {
      rd.Imp(45, 26, "0,00");
      rd.Imp(45, 60, "0,00");
    } else {
      rd.Imp(45, 26, valor("BASE_ICMS"));
      rd.Imp(45, 60, Numero("DESTACA_ICMS") == 1 ? valor("IMPOSTO_ICMS") : "0,00");
    }
    const int colIpi = Ipi() ? 116 : 120;
    rd.Imp(45, 85, valor("BASE_ICMS_SUBSTITUICAO"));
    rd.Imp(45, colIpi, valor("IMPOSTO_ICMS_SUBSTITUICAO"));
    rd.Imp(45, 148, valor("TOTAL_PRODUTOS"));
    rd.Imp(47, 26, Numero("CATEGORIA_SEROSA") == 1 ? valor("FRETE") : "0,00");
    rd.Imp(47, 60, "0,00");
    rd.Imp(47, 85, valor("DESPESAS_ACESSORIAS"));
    rd.Imp(47, colIpi, valor("VALOR_TOTAL_IPI"));
    rd.Imp(47, 148, valor("VALOR_TOTAL"));

    // A carrier's name or address as long as the register keeps it ends a
    // blank before the next field of its line.
    ImpCamposLinha(rd, {{{50, 9}, Texto("RAZAO_SOCIAL_TRANSPORTADORA")},
                        {{50, 94}, Texto("TIPO_FRETE")},
                        {{50, 103}, Texto("PLACA_VEICULO"), {comp12}},
                        {{50, 138}, Texto("CGC_TRANSPORTADORA")},
                        {{52, 9}, Texto("ENDERECO_TRANSPORTADORA")},
                        {{52, 79}, Texto("CIDADE_TRANSPORTADORA")},
                        {{52, 124}, Texto("UF_TRANSPORTADORA")},
                        {{52, 138}, Texto("INSCRICAO_ESTADUAL_TRANSP")}});
    rd.Imp(54, 20, Texto("QUANTIDADE_VOLUMES"));
    const std::string especie = Trim(Texto("ESPECIE_VOLUMES"));
    rd.Imp(54, 34, especie.empty() ? "DIVERSOS" : especie);
    rd.Imp(54, 130, FormatFloat("###.000", Numero("PESO_BRUTO")));
    const double peso = PesoLiquidoItens();
    rd.Imp(54, 152, FormatFloat("###.000", peso > 0 ? peso : Numero("PESO_LIQUIDO")));
  }

  void ImprimeFreteEIcms() {
    const double percentual = Parametro("percentual_base");
    const bool freteNota = Parametro("imprime_frete_nota") == 1;
    const double frete = Numero("FRETE");
    const double aliquota = freteCidade_.aliquota;
    TRDprint& rd = Impressora();
    auto resumo = [](double v) { return AlinhaDireita(FormatFloat(kResumoVelmora, v), 12); };
    if (percentual == 0) {
      const bool serosa = Numero("CATEGORIA_SEROSA") == 1;
      const bool comoGravado =
          (!freteNota && !serosa) || (serosa && Numero("CALCULA_ICMS_SOBRE_FRETE") == 0);
      rd.Imp(57, 10, "Nat. Op. Base Calculo dos PRODUTOS   Valor do ICMS PRODUTOS  Aliquota");
      linha_ = 57;
      TQuery* q = Form().Q_Resumo;
      q->Close();
      q->ParamByName("Sequencial_nota_saida")
          .SetValue(Nota().FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value());
      q->Open();
      for (q->First(); !q->Eof(); q->Next()) {
        ++linha_;
        double base = q->FieldByName("BASE_CALCULO")->AsFloat();
        double icms = q->FieldByName("IMPOSTO_DEBITADO")->AsFloat();
        if (!comoGravado) {
          base -= frete;
          icms -= frete * aliquota / 100;
        }
        rd.Imp(linha_, 10,
               AlinhaDireita(q->FieldByName("CODIGO_NATUREZA_OPERACAO")->AsString(), 7));
        rd.Imp(linha_, 19, resumo(base));
        rd.Imp(linha_, 32, AlinhaEsquerda(q->FieldByName("OBSERVACAO")->AsString(), 22));
        rd.Imp(linha_, 57, resumo(icms));
        rd.Imp(linha_, 74, FormatFloat("##0.00", q->FieldByName("ALIQUOTA")->AsFloat()));
      }
      if (freteNota || serosa) {
        ++linha_;
        rd.Imp(linha_, 10, "Base Cálculo FRETE:");
        rd.Imp(linha_, 30, AlinhaDireita(FormatFloat("##,##0.00", frete), 9));
        rd.Imp(linha_, 42, "Valor ICMS Frete:");
        // The value's box starts on the caption's colon: a blank in front of
        // it would erase the colon.
        const std::string icms = AlinhaDireita(FormatFloat("##,##0.00", frete * aliquota / 100), 9);
        if (icms[0] == ' ')
          rd.Imp(linha_, 59, icms.substr(1));
        else
          rd.Imp(linha_, 58, icms);
        rd.Imp(linha_, 67, " Aliq:");
        rd.Imp(linha_, 74, FormatFloat("##0.00", aliquota));
      }
      return;
    }
    if (percentual < 0 || !freteNota) return;
    rd.Imp(57, 10, "SERVICO DE TRANSPORTE(CONV.ICMS No 25/90 CLAUSULA 2a)");
    rd.Imp(58, 10, "VALOR DA PRESTACAO R$        " + resumo(frete));
    linha_ = 58;
    TQuery* empresa = Form().Q_PesquisaEmpresa;
    empresa->Close();
    empresa->ParamByName("SEQUENCIAL_NOTA_SAIDA")
        .SetValue(Nota().FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value());
    empresa->Open();
    if (!empresa->IsEmpty() && empresa->FieldByName("UF_EMPRESA")->AsString() !=
                                   empresa->FieldByName("UF_NOTA")->AsString()) {
      const double base = percentual * frete / 100;
      rd.Imp(59, 10, "BASE DE CALCULO    R$        " + resumo(base));
      rd.Imp(60, 10, "ICMS A SER RETIDO  R$        " + resumo(aliquota * base / 100));
      linha_ = 60;
    }
    ++linha_;
    TQuery* lista = Form().Q_Nota_Fiscal;
    const bool fob = !lista->IsEmpty() && lista->FieldByName("TIPO_FRETE")->AsString() == "F";
    rd.Imp(linha_, 10,
           fob ? " "
               : "RESPONSAVEL PELO ICMS - " + TextoLayout(kExportacaoVelmora, "RESPONSAVEL_ICMS"));
  }

  void ImprimeRodape() {
    TRDprint& rd = Impressora();
    auto base = AbreQuery(kBaseEmpresa6, {{"sequencial_nota_saida",
                                           Nota().FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value()}});
    if (!base->IsEmpty() && !base->FieldByName("BASE_CALCULO")->IsNull())
      rd.Imp(++linha_, 10,
             "BASE ICMS(R$ " +
                 FormatFloat("##,###,##0.00", base->FieldByName("BASE_CALCULO")->AsFloat()) + ")");
    if (Ramo() == "SOAP") {
      rd.Imp(++linha_, 10,
             "O DESTINATARIO DEVERA, COM RELACAO AS OPERACOES C/ MERCADORIAS RECEBIDAS");
      rd.Imp(++linha_, 10,
             "COM IMPOSTO RETIDO, ESCRITURAR O DOCUMENTO FISCAL NOS TERMOS DO ARTIGO 278");
      rd.Imp(++linha_, 10, "DO RICMS.");
    }
    rd.Imp(++linha_, 10, "FAVOR DEVOLVER O CANHOTO CARIMBADO E ASSINADO POR EXTENSO E DATADO.");
    const std::string pedido = "Pedido No. - " + Texto("NUMERO_PEDIDO");
    rd.Imp(++linha_, 10, pedido);
    rd.Imp(linha_, 33, " - " + Texto("SEQUENCIAL_REGIAO_VENDA"));
    rd.Imp(linha_, 38, " - " + Texto("DATA_PEDIDO"));
    rd.ImpF(68, 107, FormatFloat("000000", Form().numero_nota_inicial), {expandido});
    if (Nota().FieldByName("CODIGO_EMPRESA")->AsInteger() == 60) rd.Imp(69, 115, pedido);
  }

  double totalProdutos_ = 0;
  TFreteCidade freteCidade_;
};

}  // namespace

void Impressao_Nota_Saida_Velmora(TF_Nota_Faturada** Form) {
  static const TFormularioNotaSaida formulario;
  TImpressaoVelmora(Form, formulario).ExecutaTela();
}

}  // namespace vorta
