#include "layouts/notas_saida2/U_Impressao_Nota_Saida_Amastel.h"

#include "frame/RotinasBD.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasNumeros.h"
#include "frame/RotinasTexto.h"
#include "invoicing/U_Nota_Faturada.h"
#include "layouts/CamposLinha.h"
#include "layouts/certificados/ModeloNestavo.h"
#include "layouts/notas_saida2/ImpressaoNotaSaidaPropria.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/db/Query.h"

namespace vorta {

namespace {

// The notes loaded on their order's shipment as goods or export items, once
// each however many such items they have, with the client at the rural
// property the note names. The selection and order follow.
const char* const kNotas = R"sql(
SELECT /*PRG #6467*/ N.SEQUENCIAL_NOTA_SAIDA,
       N.NOTA_SAIDA, N.SITUACAO, P.CODIGO_EMPRESA, P.SEQUENCIAL_PEDIDO, N.DATA_SAIDA,
       N.DATA_EMISSAO, N.TOTAL_PRODUTOS, N.VALOR_TOTAL, N.OBSERVACOES, N.DESCONTO, N.FRETE,
       N.DESPESAS_ACESSORIAS, N.OBSERVACOES_CORPO, N.OBSERVACOES_ADICIONAIS,
       N.QUANTIDADE_VOLUMES, N.ESPECIE_VOLUMES, N.MARCA,
       DECODE(N.TIPO_FRETE, 'C', '1', '2') TIPO_FRETE, N.PESO_BRUTO, N.PESO_LIQUIDO,
       C.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE,
       DECODE(PR.ID_PROPRIEDADE_RURAL, NULL, C.ENDERECO || ' ' || C.NUMERO,
              PR.NOME || '-' || PR.ENDERECO) ENDERECO_CLIENTE,
       DECODE(PR.ID_PROPRIEDADE_RURAL, NULL, C.BAIRRO, ' ') BAIRRO_CLIENTE, C.CGC CGC_CLIENTE,
       DECODE(PR.ID_PROPRIEDADE_RURAL, NULL, C.INSCRICAO_ESTADUAL, PR.INSCRICAO_ESTADUAL)
         INSCRICAO_ESTADUAL_CLIENTE,
       DECODE(PR.ID_PROPRIEDADE_RURAL, NULL, C.TELEFONE, PR.TELEFONE) FONE_CLIENTE,
       DECODE(PR.ID_PROPRIEDADE_RURAL, NULL, C.CIDADE, PR.CIDADE) CIDADE_CLIENTE,
       DECODE(PR.ID_PROPRIEDADE_RURAL, NULL, C.CEP, PR.CEP) CEP_CLIENTE,
       DECODE(PR.ID_PROPRIEDADE_RURAL, NULL, C.UF, PR.UF) UF_CLIENTE,
       C.TIPO_PESSOA, C.SUFRAMA, T.SEQUENCIAL_TRANSPORTADORA,
       NVL(T.RAZAO_SOCIAL, 'O PROPRIO') RAZAO_SOCIAL_TRANSPORTADORA,
       NVL(R.NOME_MOTORISTA, F.NOME) NOME_MOTORISTA,
       NVL(T.RAZAO_SOCIAL, 'O PROPRIO') || ' - ' || NVL(R.NOME_MOTORISTA, F.NOME)
         TRANSPORTATORA_E_MOTORISTA,
       T.ENDERECO || ' ' || T.NUMERO ENDERECO_TRANSPORTADORA, T.BAIRRO BAIRRO_TRANSPORTADORA,
       T.CIDADE CIDADE_TRANSPORTADORA, T.UF UF_TRANSPORTADORA, T.CGC CGC_TRANSPORTADORA,
       T.INSCRICAO_ESTADUAL INSCRICAO_ESTADUAL_TRANSP, P.PEDIDO_CLIENTE, P.OBSERVACAO_NOTA,
       P.DESCONTO_ESPECIAL, P.NUMERO_PEDIDO, R.PLACA_VEICULO,
       VORTA_VEN.CODIGO_NATUREZA(N.SEQUENCIAL_NOTA_SAIDA) CODIGO_NATUREZA_OPERACAO,
       VORTA_VEN.DESCRICAO_NATUREZA(N.SEQUENCIAL_NOTA_SAIDA) DESCRICAO_NATUREZA_OPERACAO,
       VORTA_FIS.ALIQUOTA_ICMS(N.SEQUENCIAL_NOTA_SAIDA) ALIQUOTA_ICMS,
       VORTA_FIS.BASE_ICMS(N.SEQUENCIAL_NOTA_SAIDA) BASE_ICMS,
       VORTA_FIS.VALOR_ICMS(N.SEQUENCIAL_NOTA_SAIDA) IMPOSTO_ICMS,
       VORTA_FIS.VALOR_IPI(N.SEQUENCIAL_NOTA_SAIDA) VALOR_TOTAL_IPI
  FROM VORTA_MAT.NOTA_SAIDA N, VORTA_FIN.CLIENTE C, VORTA_AGR.PROPRIEDADE_RURAL PR,
       VORTA_VEN.TRANSPORTADORA T, VORTA_VEN.PEDIDO P, VORTA_VEN.ROMANEIO R,
       VORTA_RH.FUNCIONARIO F
 WHERE C.CODIGO_CLIENTE = N.CODIGO_CLIENTE
   AND P.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO
   AND R.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO
   AND T.SEQUENCIAL_TRANSPORTADORA (+) = P.SEQUENCIAL_TRANSPORTADORA
   AND PR.ID_PROPRIEDADE_RURAL (+) = N.ID_PROPRIEDADE_RURAL
   AND F.CODIGO_FUNCIONARIO (+) = R.CODIGO_MOTORISTA
   AND EXISTS (SELECT 1 FROM VORTA_VEN.ITEM_ROMANEIO I
                WHERE I.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA
                  AND I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO
                  AND I.TIPO_ITEM IN ('GE', 'EX'))
)sql";

// The index the order's titles are kept in, at the note's date.
const char* const kIndice = R"sql(
SELECT /*PRG #6467*/ vorta_fin.valor_indice( t.codigo_indice, :p_data_base) valor_indice,
       i.descricao
  FROM vorta_fin.titulo_receber t, vorta_mat.nota_saida n, vorta_ven.pedido p,
       vorta_fin.indice i, vorta_fin.relacionamento_titulo_receber r
 WHERE n.sequencial_nota_saida = :p_sequencial_nota_saida
   AND p.sequencial_pedido = n.sequencial_pedido
   AND r.sequencial_pedido = p.sequencial_pedido
   AND t.sequencial_titulo_receber = r.sequencial_titulo_receber
   AND i.codigo_indice = t.codigo_indice
)sql";

// The note printed (under the form's series 'U' when the operator numbers
// the forms), and its number on the product current-account rows its
// order's lots moved; in the run's transaction, committed with its job.
const char* const kMarcaNota = R"sql(
BEGIN
  UPDATE /*PRG #6467*/ VORTA_MAT.NOTA_SAIDA
     SET SITUACAO = 'I', SERIE = DECODE(:formulario, 0, SERIE, 'U')
   WHERE SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida;
  UPDATE /*PRG #6467*/ VORTA_VEN.CONTA_CORRENTE_PRODUTO
     SET DOCUMENTO = :nota_saida
   WHERE SEQUENCIAL_CONTA_CORRENTE IN
         (SELECT L.SEQUENCIAL_CONTA_CORRENTE
            FROM VORTA_VEN.ITEM_PEDIDO_LOTE L, VORTA_VEN.ITEM_PEDIDO IP, VORTA_MAT.NOTA_SAIDA N
           WHERE N.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida
             AND IP.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO
             AND L.SEQUENCIAL_ITEM_PEDIDO = IP.SEQUENCIAL_ITEM_PEDIDO);
END;
)sql";

const char* const kExportacao = "ex_impressao_nota_saida_amastel";
const char* const kTag = "/*PRG #6467*/";
const char* const kValor = "###,###,##0.00";
constexpr size_t kObservacaoCurta = 55;
constexpr int kUnidadesFormulario = 15;

class TImpressaoAmastel : public TImpressaoNotaSaidaPropria {
 public:
  using TImpressaoNotaSaidaPropria::TImpressaoNotaSaidaPropria;

 protected:
  TRDprint& Impressora() const override { return *Form().RDprint3; }

  void ImprimeNotaPropria() override {
    TF_Nota_Faturada& form = Form();
    NumeraAntesDeImprimir();
    documento_ = PontuaDocumento(SomenteNumeros(Texto("CGC_CLIENTE")), Texto("TIPO_PESSOA") == "J");
    TQuery* itens = form.Q_Item_Pedido;
    itens->Close();
    itens->ParamByName("seq_nota").SetValue(Nota().FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value());
    itens->Open();
    unidadesNota_ = 0;
    for (itens->First(); !itens->Eof(); itens->Next())
      unidadesNota_ += 1 + Unidades(itens->FieldByName("OBSERVACAO_PRODUTO")->AsString());
    ImprimeCabecalho();
    ImprimeParcelas();
    ImprimeItens(*itens);
    ImprimeObservacoesAmastel();
    ImprimeRodape();
    ImprimeTotais();
    MarcaNota();
  }

 private:
  // The units a product's remark adds to its row.
  static int Unidades(const std::string& observacao) {
    if (observacao.empty()) return 0;
    return Utf8ToUtf16(observacao).size() <= kObservacaoCurta ? 1 : 2;
  }

  void ImprimeCabecalho() {
    TRDprint& rd = Impressora();
    rd.Imp(2, 63, "XX");
    ImpCamposLinha(rd, {{{7, 2}, Texto("DESCRICAO_NATUREZA_OPERACAO")},
                        {{7, 34}, Texto("CODIGO_NATUREZA_OPERACAO")},
                        {{10, 2}, Texto("RAZAO_SOCIAL_CLIENTE")},
                        {{10, 64}, documento_},
                        {{10, 87}, Texto("DATA_EMISSAO")},
                        {{12, 2}, Texto("ENDERECO_CLIENTE")},
                        {{12, 48}, Texto("BAIRRO_CLIENTE")},
                        {{12, 73}, Texto("CEP_CLIENTE")},
                        {{12, 87}, Texto("DATA_SAIDA").substr(0, 10)},
                        {{14, 2}, Texto("CIDADE_CLIENTE")},
                        {{14, 60}, Texto("UF_CLIENTE")},
                        {{14, 64}, Texto("INSCRICAO_ESTADUAL_CLIENTE")}});
  }

  // The titles were given the note's number when it was numbered above.
  void ImprimeParcelas() {
    TQuery* q = Form().Q_TituloNota;
    q->Close();
    q->ParamByName("Sequencial_Nota_Saida")
        .SetValue(Nota().FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value());
    q->Open();
    auto indice = AbreQuery(
        kIndice, {{"p_sequencial_nota_saida", Nota().FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value()},
                  {"p_data_base", Variant(Nota().FieldByName("DATA_EMISSAO")->AsDateTime())}});
    // Titles without an index are kept in the currency itself.
    double fator = 1;
    if (!indice->IsEmpty() && UpperCase(indice->FieldByName("descricao")->AsString()) != "REAL")
      fator = indice->FieldByName("valor_indice")->AsFloat();
    int n = 0;
    for (q->First(); !q->Eof() && n < 4; q->Next(), ++n) {
      const int l = 17 + n % 2;
      const bool direita = n >= 2;
      TRDprint& rd = Impressora();
      rd.Imp(l, direita ? 50 : 2, q->FieldByName("numero_titulo")->AsString());
      rd.Imp(l, direita ? 65 : 17, q->FieldByName("vencimento")->AsString());
      rd.Imp(l, direita ? 78 : 31,
             AlinhaDireita(FormatFloat(kValor, q->FieldByName("valor_parcela")->AsFloat() * fator),
                           direita ? 21 : 15));
    }
    q->Close();
  }

  void ImprimeItens(TQuery& q) {
    TRDprint& rd = Impressora();
    linha_ = 21;
    int unidades = 0, carregado = 0;
    bool continuado = false;
    total_ = 0;
    for (q.First(); !q.Eof(); q.Next()) {
      if (continuado && Centavos(total_) > 0) {
        rd.Imp(linha_, 1, "DE TRANSPORTE .....  " + FormatFloat(kValor, total_));
        carregado = 1;
        continuado = false;
        ++linha_;
      }
      ++unidades;
      auto numero = [&](const char* c) { return q.FieldByName(c)->AsFloat(); };
      if (numero("Id_Item_Saida_Produto") != 0) {
        rd.Imp(linha_, 2, q.FieldByName("CODIGO_PRODUTO")->AsString());
        rd.ImpF(linha_, 8,
                Copy(q.FieldByName("NOME_PRODUTO")->AsString(), 1, 25) + "/" +
                    Copy(q.FieldByName("NOME_LINHA")->AsString(), 1, 20),
                {comp17});
        rd.Imp(linha_, 48, q.FieldByName("codigo_situacao_tributaria")->AsString());
        rd.Imp(linha_, 52, q.FieldByName("codigo_unidade_medida")->AsString());
        rd.Imp(linha_, 55, RetRec(FormatFloat(",0.00", numero("QUANTIDADE")), 6));
        rd.Imp(linha_, 65, RetRec(FormatFloat("#,##0.000000", numero("VALOR_UNITARIO")), 12));
        rd.Imp(linha_, 79,
               RetRec(FormatFloat("##,###,##0.00#", numero("VALOR_TOTAL_PRODUTO")), 14));
        // The rate's box begins on the total's last column.
        ImprimeDireita(linha_, 92, Aliquota(q.FieldByName("ALIQUOTA_ICMS")), 5);
        const std::u16string obs = Utf8ToUtf16(q.FieldByName("OBSERVACAO_PRODUTO")->AsString());
        ++linha_;
        if (!obs.empty()) {
          rd.ImpF(linha_, 7, Utf16ToUtf8(obs.substr(0, kObservacaoCurta)), {comp17});
          ++unidades;
          ++linha_;
          if (obs.size() > kObservacaoCurta) {
            rd.ImpF(linha_, 7, Utf16ToUtf8(obs.substr(kObservacaoCurta, 120)), {comp17});
            ++unidades;
            ++linha_;
          }
        }
        total_ += numero("VALOR_TOTAL_PRODUTO");
      }
      if (unidades > kUnidadesFormulario - carregado && unidadesNota_ > kUnidadesFormulario &&
          unidades < unidadesNota_) {
        continuado = true;
        ++linha_;
        rd.Imp(linha_, 28, "A TRANSPORTAR....    " + FormatFloat("##,###,##0.00", total_));
        ImprimeRodape();
        AnulaTotais();
        rd.Novapagina();
        ImprimeCabecalho();
        linha_ = 22;
        unidades = 0;
      }
    }
  }

  void ImprimeObservacoesAmastel() {
    TQuery* q = Form().Q_Obs_Amastel;
    q->Close();
    q->ParamByName("seq_nota").SetValue(Nota().FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value());
    q->Open();
    int l = 33;
    for (q->First(); !q->Eof(); q->Next())
      Impressora().Imp(++l, 2, TextoEmUmaLinha(q->FieldByName("Observacao")->AsString()));
  }

  // What every form of the note carries under its body.
  void ImprimeRodape() {
    Impressora().Imp(39, 8, "Nr. Pedido: " + Texto("NUMERO_PEDIDO"));
    Impressora().Imp(40, 78, TextoLayout(kExportacao, "REGISTRO"));
  }

  void AnulaTotais() override {
    TRDprint& rd = Impressora();
    for (int l : {42, 44})
      for (int c : {8, 24, 50, 70, 82}) rd.Imp(l, c, "******");
    rd.Imp(47, 4, "****************");
    rd.Imp(47, 58, "**");
    rd.Imp(47, 60, "********");
    rd.Imp(47, 75, "***");
    rd.Imp(49, 4, "****************");
    rd.Imp(49, 48, "****************");
    rd.Imp(49, 71, "***");
    rd.Imp(49, 75, "*********");
    rd.Imp(51, 10, "***");
    rd.Imp(51, 20, "*****");
    rd.Imp(51, 72, "*******");
    rd.Imp(51, 85, "*******");
  }

  void ImprimeTotais() {
    TRDprint& rd = Impressora();
    auto valor = [&](const char* c) { return FormatFloat(kValor, Numero(c)); };
    rd.Imp(42, 3, valor("BASE_ICMS"));
    rd.Imp(42, 22, valor("IMPOSTO_ICMS"));
    rd.Imp(42, 50, "0,00");
    rd.Imp(42, 70, "0,00");
    rd.Imp(42, 82, valor("TOTAL_PRODUTOS"));
    rd.Imp(44, 3, valor("FRETE"));
    rd.Imp(44, 22, "0,00");
    rd.Imp(44, 50, "0,00");
    rd.Imp(44, 70, "0,00");
    rd.Imp(44, 82, valor("VALOR_TOTAL"));
    // The carrier and its driver are condensed: they are cut to as many of
    // their own letters as end a blank before the freight type, or the
    // freight type and the plate print over them.
    ImpCamposLinha(rd,
                   {{{47, 4}, Texto("TRANSPORTATORA_E_MOTORISTA"), {comp17}},
                    {{47, 58}, Texto("TIPO_FRETE")},
                    {{47, 60}, Texto("PLACA_VEICULO")},
                    {{47, 75}, DocumentoTransportadora(kTag)}},
                   {}, CorteEstilo::NoPasso);
    // A carrier's address as long as the register keeps it ends a blank
    // before the next field of its line.
    ImpCamposLinha(rd, {{{49, 4}, Texto("ENDERECO_TRANSPORTADORA")},
                        {{49, 48}, Texto("CIDADE_TRANSPORTADORA")},
                        {{49, 71}, Texto("UF_TRANSPORTADORA")},
                        {{49, 75}, Texto("INSCRICAO_ESTADUAL_TRANSP")}});
    rd.Imp(51, 10, Texto("QUANTIDADE_VOLUMES"));
    rd.Imp(51, 20, Texto("ESPECIE_VOLUMES"));
    rd.Imp(51, 72, RetRec(FormatFloat("#,##0.000", Numero("PESO_BRUTO")), 9));
    rd.Imp(51, 85, RetRec(FormatFloat("#,##0.000", Numero("PESO_LIQUIDO")), 9));
    const std::string clausula =
        std::string(
            "Declaramos que o(s) produto(s) está(ao) adequadamente embalado(s) e acondicionado(s) para suportar ") +
        "os riscos de carregamento, transporte, descarga e transbordo conf. Legislação em vigor." +
        "Siga as instruções contidas no rotulo e bula. LOCAL DE DEVOLUCAO DE EMBALAGEM VAZIA:" +
        TextoLayout(kExportacao, "LOCAL_DEVOLUCAO");
    // Sliced by character, so that an accent is never cut in two.
    const std::u16string texto = Utf8ToUtf16(clausula);
    std::string sob;  // the clause's slice on the observation's line
    for (int i = 0; i < 7 && static_cast<size_t>(i) * 60 < texto.size(); ++i) {
      const std::string fatia =
          TiraCaracteresEspeciais(Utf16ToUtf8(texto.substr(i * 60, i == 6 ? 40 : 60)));
      rd.ImpF(53 + i, 2, fatia, {comp17});
      if (53 + i == 54) sob = fatia;
    }
    ImprimeObservacaoNota(sob);
  }

  // The order's note observation shares line 54 with the clause's second
  // slice, which is condensed and so ends on the paper well past column
  // 10: the observation starts a blank after it, or it would print over
  // the clause's legal words, and is cut where the form ends.
  void ImprimeObservacaoNota(const std::string& clausula) {
    TRDprint& rd = Impressora();
    const std::string observacao = TextoEmUmaLinha(Texto("OBSERVACAO_NOTA"));
    const int letras = Utf16Length(clausula);
    int coluna = 10;
    while (rd.LetrasAte(2, coluna - 1, {comp17}) < letras) ++coluna;
    rd.Imp(54, coluna, Copy(observacao, 1, kUltimaColuna - coluna + 1));
  }

  void MarcaNota() {
    TF_Nota_Faturada& form = Form();
    Owned<TQuery> q = NovaQuery(kMarcaNota);
    q->ParamByName("formulario").SetAsFloat(form.controla_formulario == 0 ? 0 : 1);
    q->ParamByName("sequencial_nota_saida")
        .SetValue(Nota().FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value());
    q->ParamByName("nota_saida").SetAsFloat(form.numero_nota_inicial);
    q->ExecSQL();
    if (form.controla_formulario != 0) form.numero_nota_inicial += 1;
  }

  // The ICMS rate's box, the form's last, ends on column 96, past the 80
  // columns the job counts.
  static constexpr int kUltimaColuna = 96;

  std::string documento_;
  int unidadesNota_ = 0;
  double total_ = 0;
};

TFormularioNotaSaida Formulario() {
  TFormularioNotaSaida f;
  f.linhas = 66;
  f.colunas = 80;
  f.fonte = S12cpp;
  return f;
}

}  // namespace

void Impressao_Nota_Saida_Amastel(TF_Nota_Faturada** Form) {
  static const TFormularioNotaSaida formulario = Formulario();
  TImpressaoAmastel(Form, formulario).ExecutaPropria(kNotas, "N");
}

}  // namespace vorta
