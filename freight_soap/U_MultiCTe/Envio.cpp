// Sending the romaneio as a load: one AdicionarCarga per authorised note,
// built from the note, its order and items, the company, the carrier, the
// vehicles and the driver; then the load's situation on the platform.
#include "frame/Rotinas.h"
#include "freight_soap/Contratos/Catalogo.h"
#include "freight_soap/U_MultiCTe.h"
#include "freight_soap/U_MultiCTe/Comum.h"
#include "freight_soap/WSCargas/WSCargas.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Fields.h"

namespace vorta {

namespace {

std::string Texto(TQuery* q, const char* campo) { return q->FieldByName(campo)->AsString(); }
double Numero(TQuery* q, const char* campo) { return ValorOuZero(q->FieldByName(campo)->Value()); }
int Inteiro(TQuery* q, const char* campo) { return static_cast<int>(Numero(q, campo)); }

// Builds part of the load; what fails is told inside the part's opening.
template <class F>
void Gera(const char* abertura, F&& gera) {
  try {
    gera();
  } catch (const std::exception& e) {
    throw Exception(abertura + std::string(kQuebra) + e.what() + ")");
  }
}

// An address with its town.
void Endereco(TRemotable& endereco, const std::string& cidade, int ibge, const std::string& bairro,
              const std::string& cep, const std::string& ie, const std::string& logradouro,
              const std::string& numero) {
  TRemotable& localidade = endereco.NovoObjeto("Cidade");
  localidade.SetTexto("Descricao", cidade);
  localidade.SetInteiro("IBGE", ibge);
  endereco.SetTexto("Bairro", bairro);
  endereco.SetTexto("CEP", cep);
  endereco.SetTexto("InscricaoEstadual", ie);
  endereco.SetTexto("Logradouro", logradouro);
  endereco.SetTexto("Numero", numero);
}

}  // namespace

void TF_MultiCTe::ValidaSituacaoNotas() {
  exibirLog("Realizando validação da situação das NFe(s).", clBlack);
  for (Q_NotasFiscais->First(); !Q_NotasFiscais->Eof(); Q_NotasFiscais->Next()) {
    const std::string s = Texto(Q_NotasFiscais, "SITUACAO");
    if (s == "P" || s == "V" || s == "I" || s == "D")
      throw Exception("Existe(m) Nota(s) com a situação \"" +
                      Texto(Q_NotasFiscais, "SITUACAO_NOTA") +
                      "\". Para o envio do Multi CTe todas as notas deverão estar com a situação "
                      "\"Autorizada\".");
  }
  exibirLog("Validação da situação das NFe(s) concluída.", clGreen);
}

std::unique_ptr<TRemotable> TF_MultiCTe::MontaCarga(bool fecha) {
  TQuery* nota = Q_NotasFiscais;
  auto carga = NovoContrato("Cargas", "CargaIntegracao2");
  Gera("Erro na geração do Destinatário. (", [&] {
    TRemotable& dest = carga->NovoObjeto("Destinatario");
    Endereco(dest.NovoObjeto("Endereco"), Texto(nota, "MUNICIPIO_DEST"),
             Inteiro(nota, "CODIGO_MUNICIPIO_DEST"), Texto(nota, "BAIRRO_DEST"),
             Texto(nota, "CEP_DEST"), Texto(nota, "INSCRICAO_ESTADUAL_DEST"),
             Texto(nota, "LOGRADOURO_DEST"), Texto(nota, "NUMERO_DEST"));
    dest.SetTexto("CPFCNPJ", Texto(nota, "CNPJ_CPF_DEST"));
    dest.SetInteiro("CodigoAtividade", Inteiro(nota, "CODIGO_ATIVIDADE_DEST"));
    dest.SetTexto("NumeroCartaoCIOT", Texto(nota, "NUMERO_CARTAO_CIOT_DEST"));
    dest.SetTexto("RGIE", Texto(nota, "INSCRICAO_ESTADUAL_DEST"));
    dest.SetTexto("RazaoSocial", Texto(nota, "NOME_DEST"));
    const std::string tipo = Copy(Texto(nota, "TIPO_DEST"), 1, 1);
    dest.SetEnum("TipoPessoa", tipo == "F" ? "Fisica" : "Juridica");
    // Anything but a person or a firm of the country is a foreign client.
    dest.SetBooleano("ClienteExterior", tipo != "F" && tipo != "J");
  });
  carga->NovoObjeto("Filial").SetTexto(
      "CodigoIntegracao", FloatToStr(Numero(Q_DadosAPI, "CODIGO_FILIAL_INTEG_MULTI_CTE")));
  if (!Texto(nota, "NOME_MOTORISTA").empty())
    carga->AdicionaObjeto("Motoristas").SetTexto("CPF", Texto(nota, "CPF_MOTORISTA"));
  carga->SetTexto("NumeroCarga", FloatToStr(Numero(nota, "SEQUENCIAL_ROMANEIO")));
  carga->SetTexto("NumeroPedidoEmbarcador", FloatToStr(Numero(nota, "SEQUENCIAL_PEDIDO")));
  carga->SetDecimal("PesoBruto", TXSDecimal(Numero(nota, "PESO_BRUTO")));
  carga->SetDecimal("PesoLiquido", TXSDecimal(Numero(nota, "PESO_LIQUIDO")));
  carga->SetEnum("TipoPagamento", "Pago");
  carga->SetEnum("TipoTomador", "Remetente");
  Gera("Erro na geração do Remetente. (", [&] {
    TRemotable& rem = carga->NovoObjeto("Remetente");
    Endereco(rem.NovoObjeto("Endereco"), Texto(Q_Remetente, "CIDADE"),
             Inteiro(Q_Remetente, "CODIGO_MUNICIPIO_IBGE"), Texto(Q_Remetente, "BAIRRO"),
             Texto(Q_Remetente, "CEP"), Texto(Q_Remetente, "INSCRICAO_ESTADUAL"),
             Texto(Q_Remetente, "ENDERECO"), Texto(Q_Remetente, "NUMERO"));
    rem.SetBooleano("AtualizarEnderecoPessoa", true);
    rem.SetTexto("CPFCNPJ", Texto(Q_Remetente, "CNPJ_CPF"));
    rem.SetInteiro("CodigoAtividade", Inteiro(Q_Remetente, "CODIGO_ATIVIDADE"));
    rem.SetTexto("NumeroCartaoCIOT", Texto(Q_Remetente, "NUMERO_CARTAO_CIOT"));
    rem.SetTexto("RGIE", Texto(Q_Remetente, "INSCRICAO_ESTADUAL"));
    rem.SetTexto("RazaoSocial", Texto(Q_Remetente, "RAZAO_SOCIAL"));
    rem.SetTexto("NomeFantasia", Texto(Q_Remetente, "NOME_FANTASIA"));
    rem.SetEnum("TipoPessoa",
                Copy(Texto(Q_Remetente, "TIPO_PESSOA"), 1, 1) == "J" ? "Juridica" : "Fisica");
  });
  carga->SetInteiro("OrdemEntrega", Inteiro(nota, "ORDEM_CARREGAMENTO"));
  carga->SetDecimal("Distancia", TXSDecimal(Numero(nota, "TOTAL_KM")));

  Q_ItensNotaFiscal->Close();
  Q_ItensNotaFiscal->ParamByName("id_nota_fiscal")
      .SetValue(nota->FieldByName("ID_NOTA_FISCAL")->Value());
  Q_ItensNotaFiscal->Open();
  carga->SetLista("Produtos");
  for (Q_ItensNotaFiscal->First(); !Q_ItensNotaFiscal->Eof(); Q_ItensNotaFiscal->Next()) {
    TQuery* i = Q_ItensNotaFiscal;
    TRemotable& p = carga->AdicionaObjeto("Produtos");
    p.SetTexto("CodigoProduto", Texto(i, "CODIGO_PRODUTO"));
    p.SetTexto("DescricaoProduto", Texto(i, "DESCRICAO"));
    p.SetTexto("CodigoGrupoProduto", Texto(i, "CODIGO_GRUPO"));
    p.SetTexto("DescricaoGrupoProduto", Texto(i, "DESCRICAO_GRUPO"));
    for (const char* zero : {"Altura", "Largura", "MetroCubito"})
      p.SetDecimal(zero, TXSDecimal(0.0));
    p.SetDecimal("PesoLiquidoUnitario", TXSDecimal(Numero(i, "PESO_LIQUIDO")));
    p.SetDecimal("PesoUnitario", TXSDecimal(Numero(i, "PESO_BRUTO")));
    p.SetDecimal("Quantidade", TXSDecimal(Numero(i, "QUANTIDADE")));
    p.SetTexto("UnidadeMedida", Texto(i, "UNIDADE_MEDIDA"));
    p.SetDecimal("ValorUnitario", TXSDecimal(Numero(i, "VALOR_UNITARIO")));
    p.SetLista("ProdutoLotes");
  }
  TRemotable& operacao = carga->NovoObjeto("TipoOperacao");
  operacao.SetTexto("CodigoIntegracao", Texto(Q_Romaneio, "TIPO_OPERACAO"));
  operacao.SetTexto("Descricao", Texto(Q_Romaneio, "DESCRICAO_TIPO_OPERACAO"));
  if (!Q_ItensNotaFiscal->IsEmpty()) {
    Q_ItensNotaFiscal->Last();
    TRemotable& tipoCarga = carga->NovoObjeto("TipoCargaEmbarcador");
    tipoCarga.SetTexto("CodigoIntegracao", Texto(Q_ItensNotaFiscal, "CODIGO_TIPO_CARGA"));
    tipoCarga.SetTexto("Descricao", Texto(Q_ItensNotaFiscal, "DESCRICAO_TIPO_CARGA"));
  }
  Gera("Erro na geração do Transportadora. (", [&] {
    if (!Q_Transportadora->Active() || Q_Transportadora->IsEmpty())
      throw Exception("Transportadora não informada ou não localizada.");
    TRemotable& t = carga->NovoObjeto("TransportadoraEmitente");
    Endereco(t.NovoObjeto("Endereco"), Texto(Q_Transportadora, "CIDADE"),
             Inteiro(Q_Transportadora, "CODIGO_MUNICIPIO_IBGE"), Texto(Q_Transportadora, "BAIRRO"),
             Texto(Q_Transportadora, "CEP"), Texto(Q_Transportadora, "INSCRICAO_ESTADUAL"),
             Texto(Q_Transportadora, "ENDERECO"), Texto(Q_Transportadora, "NUMERO"));
    t.SetTexto("CNPJ", Texto(Q_Transportadora, "CNPJ_CPF"));
    t.SetBooleano("LiberacaoParaPagamentoAutomatico",
                  Numero(Q_Transportadora, "LIBERACAO_PAGAMENTO") == 1);
    t.SetTexto("NomeFantasia", Texto(Q_Transportadora, "NOME_FANTASIA"));
    t.SetTexto("RNTRC", Texto(Q_Transportadora, "RNTRC"));
    t.SetTexto("RazaoSocial", Texto(Q_Transportadora, "RAZAO_SOCIAL"));
  });
  Gera("Erro na geração do Veiculo. (", [&] {
    Q_Veiculo->Close();
    Q_Veiculo->ParamByName("SEQUENCIAL_ROMANEIO")
        .SetValue(Q_Romaneio->FieldByName("SEQUENCIAL_ROMANEIO")->Value());
    Q_Veiculo->Open();
    std::unique_ptr<TRemotable> principal;
    std::vector<TSoapValor> reboques;
    for (Q_Veiculo->First(); !Q_Veiculo->Eof(); Q_Veiculo->Next()) {
      auto v = NovoContrato("Cargas", "Veiculo4");
      v->SetBooleano("Ativo", true);
      v->SetEnum("TipoVeiculo", Inteiro(Q_Veiculo, "TIPO_VEICULO"));
      v->SetEnum("TipoRodado", Inteiro(Q_Veiculo, "TIPO_RODADO"));
      v->SetEnum("TipoCarroceria", Inteiro(Q_Veiculo, "TIPO_CARROCERIA"));
      v->SetEnum("TipoPropriedadeVeiculo", Inteiro(Q_Romaneio, "TIPO_TRANSPORTE"));
      v->SetTexto("Placa", Texto(Q_Veiculo, "PLACA_VEICULO"));
      v->SetTexto("Renavam", Texto(Q_Veiculo, "RENAVAM"));
      v->SetTexto("RNTC", Texto(Q_Veiculo, "RNTRC"));
      v->SetInteiro("CapacidadeKG", Inteiro(Q_Veiculo, "CAPACIDADE_CARGA"));
      v->SetTexto("UF", Texto(Q_Veiculo, "UF_PLACA"));
      TRemotable& modelo = v->NovoObjeto("ModeloVeicular");
      modelo.SetTexto("CodigoIntegracao", Texto(Q_Veiculo, "CODIGO_MODELO_VEICULAR"));
      modelo.SetTexto("Descricao", Texto(Q_Veiculo, "DESCRICAO_MODELO_VEICULAR"));
      modelo.SetEnum("TipoModeloVeicular", Inteiro(Q_Veiculo, "TIPO_MODELO_VEICULAR_CARGA"));
      if (Inteiro(Q_Veiculo, "ORDEM") == 1) {
        principal = std::move(v);
        continue;
      }
      // With trailers the main vehicle carries the last trailer's model.
      if (principal) {
        TRemotable& dele = *principal->Objeto("ModeloVeicular");
        for (const char* campo : {"CodigoIntegracao", "Descricao"})
          dele.SetTexto(campo, modelo.Texto(campo));
        dele.SetEnum("TipoModeloVeicular", modelo.Enum("TipoModeloVeicular"));
      }
      reboques.push_back(TSoapValor::Objeto(std::move(v)));
    }
    // Trailers without a main vehicle have no vehicle to go with: nothing
    // about vehicles is sent then.
    if (!principal) return;
    principal->SetLista("Reboques", std::move(reboques));
    const std::string codigoModelo = principal->Objeto("ModeloVeicular")->Texto("CodigoIntegracao");
    carga->SetObjeto("Veiculo", std::move(principal));
    carga->NovoObjeto("ModeloVeicular").SetTexto("CodigoIntegracao", codigoModelo);
  });
  carga->SetBooleano("FecharCargaAutomaticamente", fecha);
  return carga;
}

void TF_MultiCTe::EnviaNota(bool reenvio, bool fecha) {
  auto cargas = GetICargas(false, URLServico(0), CriaClienteSOAP());
  Q_ItemMultiCTe->Close();
  Q_ItemMultiCTe->ParamByName("SEQUENCIAL_ROMANEIO").SetValue(Variant(SequencialRomaneio));
  Q_ItemMultiCTe->ParamByName("SEQUENCIAL_PEDIDO")
      .SetValue(Q_NotasFiscais->FieldByName("SEQUENCIAL_PEDIDO")->Value());
  Q_ItemMultiCTe->Open();
  const std::string numero = Texto(Q_NotasFiscais, "NUMERO_DOCUMENTO");
  exibirLog(std::string("Preparando o ") + (reenvio ? "reenvio" : "envio") + " da NFe: " + numero,
            clBlack);
  const std::string chave = Texto(Q_NotasFiscais, "ID_NOTA_FISCAL");
  const std::string romaneio = FloatToStr(SequencialRomaneio);
  try {
    std::unique_ptr<TRemotable> carga = MontaCarga(fecha);
    std::unique_ptr<TRemotable> resposta = cargas->AdicionarCarga(*carga);
    const TRetornoMultiCTe r(*resposta);
    if (!r.Entre(200, 299) && r.Codigo != 500) {
      GravaLogIntegracao(
          "AdicionarCarga", chave,
          "Adicionar Cargar: Romaneio(" + romaneio + ") Nota Fiscal (" + numero + ") )",
          r.ParaLog(false), true);
      r.Falha();
    }
    const TRemotable& protocolos = ObjetoDaResposta(*resposta, "AdicionarCarga");
    const int64_t pedido = protocolos.Inteiro("protocoloIntegracaoPedido");
    const int64_t cargaPlataforma = protocolos.Inteiro("protocoloIntegracaoCarga");
    exibirLog("NFe: " + numero + " adicionada a carga com sucesso!", clGreen);
    exibirLog(" ", clBlack);
    GravaLogIntegracao("AdicionarCarga", chave,
                       "Adicionar Cargar: Romaneio(" + romaneio + ") Nota Fiscal (" + numero +
                           ") Protocolo Integracao (" + IntToStr(pedido) + ")",
                       r.ParaLog(true), false);
    if (Q_ItemMultiCTe->IsEmpty())
      Q_ItemMultiCTe->Insert();
    else
      Q_ItemMultiCTe->Edit();
    Q_ItemMultiCTe->FieldByName("SEQUENCIAL_PEDIDO")
        ->SetValue(Q_NotasFiscais->FieldByName("SEQUENCIAL_PEDIDO")->Value());
    Q_ItemMultiCTe->FieldByName("INTEGRADO")->SetValue(Variant(0));
    Q_ItemMultiCTe->FieldByName("PROTOCOLO_INTEGRACAO")->SetValue(Variant(IntToStr(pedido)));
    Q_ItemMultiCTe->FieldByName("PROTOCOLO_INTEGRACAO_CARGA")
        ->SetValue(Variant(IntToStr(cargaPlataforma)));
    Q_ItemMultiCTe->Post();
    if (fecha) {
      Q_RomaneioMultiCTe->First();
      if (Q_RomaneioMultiCTe->IsEmpty())
        Q_RomaneioMultiCTe->Insert();
      else
        Q_RomaneioMultiCTe->Edit();
      Q_RomaneioMultiCTe->FieldByName("PROTOCOLO_INTEGRACAO")
          ->SetValue(Variant(IntToStr(cargaPlataforma)));
      Q_RomaneioMultiCTe->Post();
    }
  } catch (const std::exception& e) {
    throw Exception(e.what());
  }
}

void TF_MultiCTe::btnEnviarNFeClick(TObject*) {
  RichProgresso->Lines.Clear();
  const bool reenvio = btnEnviarNFe->Caption == "Reenvia";
  try {
    ValidaDadosAPI();
    exibirLog("Iniciando o Envio da Carga.", clBlack);
    ValidaSituacaoNotas();
    Q_NotasFiscais->First();
    int restantes = Inteiro(Q_NotasFiscais, "TOTAL_NAO_INTEGRADO");
    Q_RomaneioMultiCTe->Close();
    Q_RomaneioMultiCTe->ParamByName("SEQUENCIAL_ROMANEIO").SetValue(Variant(SequencialRomaneio));
    Q_RomaneioMultiCTe->Open();
    for (Q_NotasFiscais->First(); !Q_NotasFiscais->Eof(); Q_NotasFiscais->Next()) {
      const std::string s = Texto(Q_NotasFiscais, "SITUACAO");
      if (s != "A" && s != "T") continue;
      if (Numero(Q_NotasFiscais, "INTEGRADO") == 0 || reenvio) EnviaNota(reenvio, restantes == 1);
      --restantes;
    }
  } catch (const std::exception& e) {
    // Closed on the message's own line: a builder's error ends in "))".
    exibirLog(" ", clBlack);
    exibirLog(std::string(reenvio ? "Erro no reenvio da Carga. (" : "Erro no envio da Carga. (") +
                  kQuebra + e.what() + ")",
              clRed);
  }
  // The load as stored: a send that failed leaves nothing of its own.
  Variant protocolo;
  Q_RomaneioMultiCTe->Close();
  Q_RomaneioMultiCTe->ParamByName("SEQUENCIAL_ROMANEIO").SetValue(Variant(SequencialRomaneio));
  Q_RomaneioMultiCTe->Open();
  if (!Q_RomaneioMultiCTe->IsEmpty()) {
    Q_RomaneioMultiCTe->First();
    protocolo = Q_RomaneioMultiCTe->FieldByName("PROTOCOLO_INTEGRACAO")->Value();
  }
  AtualizaSituacaoCarga(protocolo);
  B_LocalizaClick(B_Localiza);
}

void TF_MultiCTe::AtualizaSituacaoCarga(const Variant& protocolo) {
  // The platform's side fails silently: the refresh only follows an
  // operation that has told its own outcome (a refusal, an unreachable
  // platform), the stored situation stays as it was, and the next
  // operation asks again.
  std::string situacao;
  try {
    auto cargas = GetICargas(false, URLServico(0), CriaClienteSOAP());
    auto protocolos = NovoContrato("Cargas", "Protocolos4");
    protocolos->SetInteiro("protocoloIntegracaoCarga", ProtocoloDe(protocolo));
    std::unique_ptr<TRemotable> resposta = cargas->BuscarSituacaoCarga(*protocolos);
    const TRetornoMultiCTe r(*resposta);
    if (!r.Entre(0, 299)) return;
    const std::vector<TSoapValor>& situacoes = resposta->Lista("Objeto");
    if (situacoes.empty() || !situacoes.front().AsObjeto()) return;
    situacao = situacoes.front().AsObjeto()->NomeEnum("SituacaoCarga");
  } catch (const std::exception&) {
    return;
  }
  // Storing what the platform answered is the database's: a failure there
  // is told.
  try {
    Q_RomaneioMultiCTe->Close();
    Q_RomaneioMultiCTe->ParamByName("SEQUENCIAL_ROMANEIO").SetValue(Variant(SequencialRomaneio));
    Q_RomaneioMultiCTe->Open();
    // Only a load still standing takes the answer: a cancelled one keeps
    // its row as the cancellation left it, and no empty load row is made.
    if (Q_RomaneioMultiCTe->IsEmpty()) return;
    Q_RomaneioMultiCTe->First();
    Q_RomaneioMultiCTe->Edit();
    Q_RomaneioMultiCTe->FieldByName("SITUACAO_CARGA_MULTICTE")->SetValue(Variant(situacao));
    Q_RomaneioMultiCTe->Post();
  } catch (const std::exception& e) {
    LogErro("Erro na atualização da situação da Carga. (", e);
  }
}

}  // namespace vorta
