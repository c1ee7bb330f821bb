#include "layouts/notas_saida2/U_Impressao_Nota_Saida_Dalverin.h"

#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasNumeros.h"
#include "frame/RotinasTexto.h"
#include "invoicing/U_Nota_Faturada.h"
#include "layouts/CamposLinha.h"
#include "layouts/notas_saida2/ImpressaoNotaSaidaPropria.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"

namespace vorta {

namespace {

// The notes loaded on their order's shipment as goods or export items, once
// each however many such items they have. The selection and order follow.
const char* const kNotasDalverin = R"sql(
SELECT NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA.NOTA_SAIDA, NOTA_SAIDA.DATA_SAIDA,
       NOTA_SAIDA.DATA_EMISSAO, NOTA_SAIDA.TOTAL_PRODUTOS, NOTA_SAIDA.VALOR_TOTAL,
       NOTA_SAIDA.OBSERVACOES, NOTA_SAIDA.DESCONTO, NOTA_SAIDA.FRETE,
       NOTA_SAIDA.DESPESAS_ACESSORIAS, NOTA_SAIDA.OBSERVACOES_CORPO,
       NOTA_SAIDA.OBSERVACOES_ADICIONAIS, NOTA_SAIDA.QUANTIDADE_VOLUMES,
       NOTA_SAIDA.ESPECIE_VOLUMES, NOTA_SAIDA.MARCA,
       DECODE(NOTA_SAIDA.TIPO_FRETE, 'C', '1', '2') TIPO_FRETE, NOTA_SAIDA.PESO_BRUTO,
       NOTA_SAIDA.PESO_LIQUIDO, C.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE,
       C.ENDERECO || ' ' || C.NUMERO ENDERECO_CLIENTE, C.BAIRRO BAIRRO_CLIENTE,
       C.CGC CGC_CLIENTE, C.INSCRICAO_ESTADUAL INSCRICAO_ESTADUAL_CLIENTE,
       C.TELEFONE FONE_CLIENTE, C.CIDADE CIDADE_CLIENTE, C.CEP CEP_CLIENTE,
       C.TIPO_PESSOA, C.UF UF_CLIENTE, C.SUFRAMA, T.SEQUENCIAL_TRANSPORTADORA,
       NVL(T.RAZAO_SOCIAL, 'O PROPRIO') RAZAO_SOCIAL_TRANSPORTADORA,
       T.ENDERECO ENDERECO_TRANSPORTADORA, T.BAIRRO BAIRRO_TRANSPORTADORA,
       T.CIDADE CIDADE_TRANSPORTADORA, T.UF UF_TRANSPORTADORA, T.CGC CGC_TRANSPORTADORA,
       T.INSCRICAO_ESTADUAL INSCRICAO_ESTADUAL_TRANSP, P.PEDIDO_CLIENTE, P.OBSERVACAO_NOTA,
       P.DESCONTO_ESPECIAL, R.PLACA_VEICULO,
       VORTA_VEN.CODIGO_NATUREZA(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) CODIGO_NATUREZA_OPERACAO,
       VORTA_VEN.DESCRICAO_NATUREZA(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) DESCRICAO_NATUREZA_OPERACAO,
       VORTA_FIS.ALIQUOTA_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) ALIQUOTA_ICMS,
       VORTA_FIS.BASE_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) BASE_ICMS,
       VORTA_FIS.VALOR_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) IMPOSTO_ICMS,
       VORTA_FIS.VALOR_IPI(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) VALOR_TOTAL_IPI
  FROM VORTA_MAT.NOTA_SAIDA NOTA_SAIDA, VORTA_FIN.CLIENTE C, VORTA_VEN.PEDIDO P,
       VORTA_VEN.ROMANEIO R, VORTA_VEN.TRANSPORTADORA T
 WHERE C.CODIGO_CLIENTE = NOTA_SAIDA.CODIGO_CLIENTE
   AND P.SEQUENCIAL_PEDIDO = NOTA_SAIDA.SEQUENCIAL_PEDIDO
   AND R.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO
   AND T.SEQUENCIAL_TRANSPORTADORA (+) = P.SEQUENCIAL_TRANSPORTADORA
   AND EXISTS (SELECT 1 FROM VORTA_VEN.ITEM_ROMANEIO I
                WHERE I.SEQUENCIAL_NOTA_SAIDA = NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA
                  AND I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO
                  AND I.TIPO_ITEM IN ('GE', 'EX'))
)sql";

const char* const kMarcaNotaDalverin = R"sql(
UPDATE VORTA_MAT.NOTA_SAIDA
   SET SITUACAO = 'I'
 WHERE SEQUENCIAL_NOTA_SAIDA = :1
)sql";
// When the operator numbers the forms, the form's series.
const char* const kMarcaNotaFormulario = R"sql(
UPDATE VORTA_MAT.NOTA_SAIDA
   SET SITUACAO = 'I' ,
       SERIE = 'U'
 WHERE SEQUENCIAL_NOTA_SAIDA = :1
)sql";

const char* const kValorDalverin = "###,###,##0.00";
constexpr int kLinhasPrimeiroFormulario = 18;

class TImpressaoDalverin : public TImpressaoNotaSaidaPropria {
 public:
  using TImpressaoNotaSaidaPropria::TImpressaoNotaSaidaPropria;

 protected:
  TRDprint& Impressora() const override { return *Form().RDprint2; }

  void ImprimeNotaPropria() override {
    TF_Nota_Faturada& form = Form();
    const double numero =
        form.controla_formulario == 0 ? Numero("NOTA_SAIDA") : form.numero_nota_inicial;
    numero_ = FormatFloat("0", numero);
    if (numero_.size() > 6) numero_ = numero_.substr(numero_.size() - 6);
    documento_ = PontuaDocumento(SomenteNumeros(Texto("CGC_CLIENTE")), Texto("TIPO_PESSOA") == "J");
    TQuery* linhas = form.Q_Item_Pedido;
    linhas->Close();
    linhas->ParamByName("seq_nota").SetValue(Nota().FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value());
    linhas->Open();
    int total = 0;
    for (linhas->First(); !linhas->Eof(); linhas->Next()) ++total;
    formularios_ = (total + kLinhasPrimeiroFormulario - 1) / kLinhasPrimeiroFormulario;
    continuado_ = 0;
    transporta_ = false;
    total_ = 0;
    usadas_ = 0;

    ImprimeCabecalho();
    ImprimeParcelas();
    linha_ = 20;
    for (linhas->First(); !linhas->Eof(); linhas->Next()) {
      ImprimeLinha(*linhas);
      if (usadas_ > 17 - continuado_ && total > 17) QuebraFormulario();
    }
    ImprimeTotais();
    Impressora().Imp(54, 10, TextoEmUmaLinha(Texto("OBSERVACAO_NOTA")));
    Impressora().Imp(63, 124, numero_);
    MarcaNota();
  }

 private:
  void ImprimeCabecalho() {
    TRDprint& rd = Impressora();
    rd.Imp(2, 90, "XX");
    rd.Imp(3, 124, numero_);
    ImpCamposLinha(rd, {{{7, 2}, Texto("DESCRICAO_NATUREZA_OPERACAO")},
                        {{7, 47}, Texto("CODIGO_NATUREZA_OPERACAO")},
                        {{10, 2}, Texto("RAZAO_SOCIAL_CLIENTE")},
                        {{10, 90}, documento_},
                        {{10, 125}, Texto("DATA_EMISSAO")},
                        {{12, 2}, Texto("ENDERECO_CLIENTE")},
                        {{12, 65}, Texto("BAIRRO_CLIENTE")},
                        {{12, 104}, Texto("CEP_CLIENTE")},
                        {{12, 125}, Texto("DATA_SAIDA").substr(0, 10)},
                        {{14, 2}, Texto("CIDADE_CLIENTE")},
                        {{14, 84}, Texto("UF_CLIENTE")},
                        {{14, 90}, Texto("INSCRICAO_ESTADUAL_CLIENTE")},
                        {{14, 126}, FormatDateTime("hh:nn:ss", Now())}});
  }

  void ImprimeParcelas() {
    TQuery* q = Form().Q_TituloNota;
    q->Close();
    q->ParamByName("Sequencial_Nota_Saida")
        .SetValue(Nota().FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value());
    q->Open();
    int n = 0;
    for (q->First(); !q->Eof(); q->Next(), ++n) {
      const int l = 17 + n / 2;
      const int desloc = n % 2 == 0 ? 0 : 64;
      TRDprint& rd = Impressora();
      rd.Imp(l, 2 + desloc, q->FieldByName("numero_titulo")->AsString());
      rd.Imp(l, 24 + desloc, q->FieldByName("vencimento")->AsString());
      rd.Imp(l, 44 + desloc,
             AlinhaDireita(FormatFloat(kValorDalverin, q->FieldByName("valor_parcela")->AsFloat()),
                           21));
    }
    q->Close();
  }

  void ImprimeLinha(TQuery& q) {
    TRDprint& rd = Impressora();
    ++linha_;
    if (transporta_) {
      if (Centavos(total_) > 0)
        rd.Imp(linha_, 10, "DE TRANSPORTE .....  " + FormatFloat(kValorDalverin, total_));
      continuado_ = 1;
      transporta_ = false;
      ++linha_;
    }
    ++usadas_;
    auto numero = [&](const char* c) { return q.FieldByName(c)->AsFloat(); };
    if (numero("Id_Item_Saida_Produto") != 0) {
      rd.Imp(linha_, 1, AlinhaDireita(q.FieldByName("CODIGO_PRODUTO")->AsString(), 8));
      rd.Imp(linha_, 10, Copy(q.FieldByName("NOME_PRODUTO")->AsString(), 1, 50));
      rd.Imp(linha_, 62, q.FieldByName("classificacao_fiscal")->AsString());
      rd.Imp(linha_, 67, q.FieldByName("codigo_situacao_tributaria")->AsString());
      rd.Imp(linha_, 74, q.FieldByName("codigo_unidade_medida")->AsString());
      rd.Imp(linha_, 84, AlinhaDireita(FormatFloat(",0.00", numero("QUANTIDADE")), 6));
      rd.Imp(linha_, 95, AlinhaDireita(FormatFloat("#,##0.00####", numero("VALOR_UNITARIO")), 12));
      rd.Imp(linha_, 119,
             AlinhaDireita(FormatFloat("##,###,##0.00#", numero("VALOR_TOTAL_PRODUTO")), 14));
      // The rate's box begins on the total's last column.
      ImprimeDireita(linha_, 132, Aliquota(q.FieldByName("ALIQUOTA_ICMS")), 5);
      total_ += numero("VALOR_TOTAL_PRODUTO");
      return;
    }
    if (q.FieldByName("Observacao")->IsNull()) return;
    ++linha_;
    rd.Imp(linha_, 15, TextoEmUmaLinha(q.FieldByName("Observacao")->AsString()));
    ++usadas_;
  }

  void QuebraFormulario() {
    TRDprint& rd = Impressora();
    transporta_ = true;
    ++linha_;
    rd.Imp(linha_, 28, "A TRANSPORTAR....    " + FormatFloat("##,###,##0.00", total_));
    if (formularios_ == 0) return;
    AnulaTotais();
    rd.Imp(63, 124, numero_);
    rd.Novapagina();
    ImprimeCabecalho();
    linha_ = 20;
    --formularios_;
    usadas_ = 0;
  }

  void AnulaTotais() override {
    TRDprint& rd = Impressora();
    for (int l : {42, 44})
      for (int c : {14, 40, 63, 93, 123}) rd.Imp(l, c, "******");
    rd.Imp(47, 6, "****************");
    rd.Imp(47, 82, "***");
    rd.Imp(47, 87, "********");
    rd.Imp(47, 102, "***");
    rd.Imp(47, 114, "********");
    rd.Imp(49, 6, "****************");
    rd.Imp(49, 65, "****************");
    rd.Imp(49, 102, "***");
    rd.Imp(49, 114, "*********");
    rd.Imp(51, 6, "***");
    rd.Imp(51, 28, "*****");
    rd.Imp(51, 103, "*******");
    rd.Imp(51, 127, "*******");
  }

  void ImprimeTotais() {
    TRDprint& rd = Impressora();
    auto valor = [&](const char* c, int largura) {
      return AlinhaDireita(FormatFloat(kValorDalverin, Numero(c)), largura);
    };
    rd.Imp(42, 10, valor("BASE_ICMS", 15));
    rd.Imp(42, 35, valor("IMPOSTO_ICMS", 15));
    rd.Imp(42, 72, "0,00");
    rd.Imp(42, 99, "0,00");
    rd.Imp(42, 114, valor("TOTAL_PRODUTOS", 21));
    rd.Imp(44, 10, valor("FRETE", 15));
    rd.Imp(44, 72, "0,00");
    rd.Imp(44, 91, valor("VALOR_TOTAL_IPI", 12));
    rd.Imp(44, 114, valor("VALOR_TOTAL", 21));
    // A carrier's name or address as long as the register keeps it ends a
    // blank before the next field of its line.
    ImpCamposLinha(rd, {{{47, 2}, Texto("RAZAO_SOCIAL_TRANSPORTADORA")},
                        {{47, 81}, Texto("TIPO_FRETE")},
                        {{47, 85}, Texto("PLACA_VEICULO")},
                        {{47, 107}, DocumentoTransportadora("")},
                        {{49, 2}, Texto("ENDERECO_TRANSPORTADORA")},
                        {{49, 64}, Texto("CIDADE_TRANSPORTADORA")},
                        {{49, 101}, Texto("UF_TRANSPORTADORA")},
                        {{49, 107}, Texto("INSCRICAO_ESTADUAL_TRANSP")}});
    rd.Imp(51, 4, Texto("QUANTIDADE_VOLUMES"));
    rd.Imp(51, 21, Texto("ESPECIE_VOLUMES"));
    rd.Imp(51, 103, AlinhaDireita(FormatFloat("#,##0.000", Numero("PESO_BRUTO")), 9));
    rd.Imp(51, 126, AlinhaDireita(FormatFloat("#,##0.000", Numero("PESO_LIQUIDO")), 9));
  }

  void MarcaNota() {
    TF_Nota_Faturada& form = Form();
    Owned<TQuery> q =
        NovaQuery(form.controla_formulario == 0 ? kMarcaNotaDalverin : kMarcaNotaFormulario);
    q->ParamByName("1").SetValue(Nota().FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value());
    q->ExecSQL();
    if (form.controla_formulario != 0) form.numero_nota_inicial += 1;
  }

  std::string numero_, documento_;
  int formularios_ = 0, continuado_ = 0, usadas_ = 0;
  bool transporta_ = false;
  double total_ = 0;
};

TFormularioNotaSaida FormularioDalverin() {
  TFormularioNotaSaida f;
  f.linhas = 66;
  f.colunas = 80;
  f.fonte = S17cpp;
  return f;
}

}  // namespace

void Impressao_Nota_Saida_Dalverin(TF_Nota_Faturada** Form) {
  static const TFormularioNotaSaida formulario = FormularioDalverin();
  TImpressaoDalverin(Form, formulario).ExecutaPropria(kNotasDalverin, "NOTA_SAIDA");
}

}  // namespace vorta
